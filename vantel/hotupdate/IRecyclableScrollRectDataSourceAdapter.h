#pragma once

#include "platform/script/CrossBindingAdaptor.h"
#include "vantel/hotupdate/ScriptAdapterBase.h"
#include "vantel/ui/IRecyclableScrollRectDataSource.h"

#include <memory>
#include <string>

namespace QX::Vantel::ILRSolution {

// Lets script classes be the data source of the recycling list.
class IRecyclableScrollRectDataSourceAdapter final : public script::CrossBindingAdaptor
{
public:
    static constexpr char kBaseTypeName[] = "QX.Vantel.UI.IRecyclableScrollRectDataSource";

    // Forwards GetItemCount() and SetCell(cell, index) to the script class.
    class Adapter final : public ScriptAdapterBase, public UI::IRecyclableScrollRectDataSource
    {
    public:
        explicit Adapter(script::ScriptObject instance);

        // 0 when the class has no GetItemCount or it gives no integer.
        int32_t GetItemCount() override;
        void SetCell(ui::RectTransform* cell, int32_t index) override;
    };

    const std::string& BaseTypeName() const noexcept override { return m_baseTypeName; }
    std::shared_ptr<script::CrossBindingObject> CreateInstance(script::ScriptDomain& domain,
                                                               const script::ScriptObject& instance) override;

private:
    std::string m_baseTypeName = kBaseTypeName;
};

} // namespace QX::Vantel::ILRSolution
