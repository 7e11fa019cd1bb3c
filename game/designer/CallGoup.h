#pragma once

#include "game/designer/CallAndCardDataDemo.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"

#include <vector>

namespace engine {
class TypeRegistry;
}

class CallItem;

// The call list: one view per call position, made from the template on first use and reused after.
class CallGoup : public engine::MonoBehaviour
{
public:
    engine::Ref<CallItem> itemTemplate;

    void Show(const std::vector<CallAndCardDataDemo::CallView>& calls);
    const std::vector<engine::Ref<CallItem>>& items() const noexcept { return m_items; }

    static void RegisterType(engine::TypeRegistry& registry);

private:
    std::vector<engine::Ref<CallItem>> m_items;
};
