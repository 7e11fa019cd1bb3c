/*
 * Connects the scroll view to a recycling system chosen by direction. Initialize replaces that
 * system, while ReloadData keeps it and passes on only the data source, so a changed Direction,
 * IsGrid, PrototypeCell or segment count needs Initialize. Both end in StartInitialisation, whose
 * callback attaches m_listener; from then on content movement flows through
 * OnValueChangedListener.
 */
#include "vantel/ui/RecyclableScrollRect.h"

#include "platform/engine/Application.h"
#include "platform/ui/RectTransform.h"
#include "vantel/ui/HorizontalRecyclingSystem.h"
#include "vantel/ui/VerticalRecyclingSystem.h"

#include <utility>

namespace QX::Vantel::UI {

RecyclableScrollRect::RecyclableScrollRect() : m_listener(this, &RecyclableScrollRect::OnValueChangedListener) {}

void RecyclableScrollRect::Start()
{
    ScrollRect::Start();
    // The axis used until Initialize applies Direction.
    SetVertical(true);
    SetHorizontal(false);
    if (engine::Application::isPlaying() && SelfInitialize) {
        Initialize();
    }
}

void RecyclableScrollRect::Initialize(InterfaceRef<IRecyclableScrollRectDataSource> dataSource)
{
    DataSource = std::move(dataSource);
    Initialize();
}

void RecyclableScrollRect::Initialize()
{
    // The routine building an earlier pool works on the system it replaces.
    StopCoroutine(m_initialisation);
    if (Direction == DirectionType::Vertical) {
        _recyclingSystem = std::make_unique<VerticalRecyclingSystem>(PrototypeCell.get(), viewRect(), content(),
                                                                     DataSource, IsGrid, _segments);
    } else {
        _recyclingSystem = std::make_unique<HorizontalRecyclingSystem>(PrototypeCell.get(), viewRect(), content(),
                                                                       DataSource, IsGrid, _segments);
    }
    SetVertical(Direction == DirectionType::Vertical);
    SetHorizontal(Direction == DirectionType::Horizontal);
    if (ui::RectTransform* rect = content()) {
        _prevAnchoredPos = rect->anchoredPosition();
    }
    // Movement must not reach the new system before its pool stands; the callback in
    // StartInitialisation adds the listener back.
    onValueChanged().RemoveListener(m_listener);
    StartInitialisation();
}

void RecyclableScrollRect::ReloadData()
{
    ReloadData(DataSource);
}

void RecyclableScrollRect::ReloadData(InterfaceRef<IRecyclableScrollRectDataSource> dataSource)
{
    if (!_recyclingSystem) {
        return;
    }
    StopMovement();
    onValueChanged().RemoveListener(m_listener);
    DataSource = dataSource;
    _recyclingSystem->DataSource = std::move(dataSource);
    StartInitialisation();
    // Read after the build has begun, because its first step puts the content back at zero; an
    // older position would turn that jump into the first direction.
    if (ui::RectTransform* rect = content()) {
        _prevAnchoredPos = rect->anchoredPosition();
    }
}

void RecyclableScrollRect::StartInitialisation()
{
    // A pool still being built is abandoned for the new one.
    StopCoroutine(m_initialisation);
    RecyclingSystem* system = _recyclingSystem.get();
    // The routine holds a raw pointer to the system, so it has to be stopped before
    // _recyclingSystem is replaced.
    m_initialisation = StartCoroutine(
        [this, system] { return system->InitCoroutine([this] { onValueChanged().AddListener(m_listener); }); });
}

void RecyclableScrollRect::OnValueChangedListener(engine::Vector2)
{
    ui::RectTransform* rect = content();
    if (rect == nullptr || !_recyclingSystem) {
        return;
    }
    const engine::Vector2 direction = rect->anchoredPosition() - _prevAnchoredPos;
    SetContentStartPosition(contentStartPosition() + _recyclingSystem->OnValueChangedListener(direction));
    // Read again because the pass may have moved the content. If it went from 100 to 130 and the
    // pass shifted it by -100, it now stands at 30, and keeping 130 would put the next direction
    // off by 100.
    _prevAnchoredPos = rect->anchoredPosition();
}

} // namespace QX::Vantel::UI
