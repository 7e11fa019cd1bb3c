#pragma once
// A scroll view for long lists that keeps only a pool of cells, enough to cover the view and a margin,
// and reuses them as they scroll out of the view (see RecyclingSystem). The items come from DataSource.
// The pool is built over two frames by Initialize or ReloadData; the content-moved listener is attached
// once it stands, and a shift a recycling pass gives the content is added to the drag's start position,
// so a drag in progress goes on smoothly.

#include "platform/base/Delegate.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Vector2.h"
#include "platform/ui/ScrollRect.h"
#include "vantel/ui/DirectionType.h"
#include "vantel/ui/IRecyclableScrollRectDataSource.h"
#include "vantel/ui/InterfaceRef.h"
#include "vantel/ui/RecyclingSystem.h"

#include <cstdint>
#include <memory>

namespace engine {
class TypeRegistry;
}

namespace QX::Vantel::UI {

class RecyclableScrollRect : public ui::ScrollRect
{
public:
    RecyclableScrollRect();

    InterfaceRef<IRecyclableScrollRectDataSource> DataSource;
    bool IsGrid = false;
    engine::Ref<ui::RectTransform> PrototypeCell;
    // Initialise when the list starts.
    bool SelfInitialize = true;
    DirectionType Direction = DirectionType::Vertical;

    // Cells per line in grid form; at least 2.
    int32_t Segments() const noexcept { return _segments; }
    void SetSegments(int32_t value) noexcept { _segments = value < 2 ? 2 : value; }

    // Builds the recycling system for Direction and starts building its pool.
    void Initialize();
    void Initialize(InterfaceRef<IRecyclableScrollRectDataSource> dataSource);
    // Rebuilds the pool from the data source, back at the top of the list; nothing before Initialize.
    void ReloadData();
    void ReloadData(InterfaceRef<IRecyclableScrollRectDataSource> dataSource);

    // The worker; null before Initialize.
    RecyclingSystem* recyclingSystem() const noexcept { return _recyclingSystem.get(); }

    // The type's entry in the registry (see RegisterTypes).
    static void RegisterType(engine::TypeRegistry& registry);

protected:
    void Start() override;

private:
    void OnValueChangedListener(engine::Vector2 normalizedPos);
    void StartInitialisation();

    int32_t _segments = 2;
    std::unique_ptr<RecyclingSystem> _recyclingSystem;
    engine::Vector2 _prevAnchoredPos;
    base::Action<engine::Vector2> m_listener;
    engine::Coroutine m_initialisation;
};

} // namespace QX::Vantel::UI
