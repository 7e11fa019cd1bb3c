/*
 * Holds the steps that vertical and horizontal recycling share and leaves the rest to virtual
 * hooks. InitCoroutine drives one build, calling the hooks in a fixed order; the smaller helpers
 * serve subclasses inside those hooks and in their recycling passes. _cellPool and _cachedCells
 * are cleared together by ResetPool and extended together by FillPool, so an index means the same
 * cell in both after a fill.
 */
#include "vantel/ui/RecyclingSystem.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/tasks/Waits.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <utility>

namespace QX::Vantel::UI {

RecyclingSystem::RecyclingSystem(ui::RectTransform* prototypeCell, ui::RectTransform* viewport,
                                 ui::RectTransform* content, InterfaceRef<IRecyclableScrollRectDataSource> dataSource,
                                 bool isGrid)
    : DataSource(std::move(dataSource)), Viewport(viewport), Content(content), PrototypeCell(prototypeCell),
      IsGrid(isGrid)
{
}

tasks::Task<void> RecyclingSystem::InitCoroutine(std::function<void()> onInitialized)
{
    if (ui::RectTransform* content = Content.get()) {
        AnchorContent(*content);
        content->SetAnchoredPosition(engine::Vector2::zero());
    }
    co_await tasks::NextFrame();
    SetRecyclingBounds();
    CreateCellPool();
    const auto poolSize = static_cast<int32_t>(_cellPool.size());
    // The cells were filled with items 0 to poolSize - 1, so with 12 cells the next item to come
    // in is 12.
    currentItemCount = poolSize;
    OnPoolBuilt(poolSize);
    if (ui::RectTransform* content = Content.get()) {
        AnchorContent(*content);
    }
    if (onInitialized) {
        onInitialized();
    }
}

int32_t RecyclingSystem::ItemCount()
{
    IRecyclableScrollRectDataSource* source = DataSource.get();
    // A missing source or a negative count reads as 0, which keeps the loop in FillPool from
    // running.
    return source != nullptr ? std::max(source->GetItemCount(), 0) : 0;
}

void RecyclingSystem::SetCell(ui::RectTransform* cell, int32_t index)
{
    if (IRecyclableScrollRectDataSource* source = DataSource.get(); source != nullptr && cell != nullptr) {
        source->SetCell(cell, index);
    }
}

void RecyclingSystem::SetAnchor(ui::RectTransform& rect, engine::Vector2 point)
{
    // Taken before the anchors change. Once both anchors meet in one point the size delta is the
    // size itself, so a 300 by 80 rect stays 300 by 80.
    const engine::Vector2 size = rect.rect().size();
    rect.SetAnchorMin(point);
    rect.SetAnchorMax(point);
    rect.SetPivot(point);
    rect.SetSizeDelta(size);
}

void RecyclingSystem::ResetPool(void (*anchor)(ui::RectTransform&))
{
    for (const engine::Ref<ui::RectTransform>& cell : _cellPool) {
        if (cell) {
            engine::Object::Destroy(cell->gameObject());
        }
    }
    _cellPool.clear();
    _cachedCells.clear();
    // Copies take over the prototype's active state and anchors, so both are set before MakeCell
    // runs.
    if (ui::RectTransform* prototype = PrototypeCell.get()) {
        prototype->gameObject()->SetActive(true);
        anchor(*prototype);
    }
}

ui::RectTransform* RecyclingSystem::MakeCell(float width, float height)
{
    ui::RectTransform* prototype = PrototypeCell.get();
    ui::RectTransform* content = Content.get();
    if (prototype == nullptr || content == nullptr) {
        return nullptr;
    }
    engine::GameObject* copy = engine::Object::Instantiate(prototype->gameObject(), content);
    auto* cell = copy != nullptr ? copy->GetComponent<ui::RectTransform>() : nullptr;
    if (cell == nullptr) {
        return nullptr;
    }
    copy->SetName("Cell");
    cell->SetSizeDelta({width, height});
    _cellPool.emplace_back(cell);
    return cell;
}

void RecyclingSystem::HidePrototype()
{
    ui::RectTransform* prototype = PrototypeCell.get();
    if (prototype != nullptr && prototype->gameObject()->scene().IsValid()) {
        prototype->gameObject()->SetActive(false);
    }
}

// With addedLines 2, lineLength 100 and n 5, the content grows by 200 and n becomes 3. With
// addedLines -1 it shrinks by 100 and n stays 5.
void RecyclingSystem::GrowGrid(int32_t addedLines, float lineLength, int axis, int32_t& n)
{
    if (ui::RectTransform* content = Content.get()) {
        engine::Vector2 size = content->sizeDelta();
        size[axis] += static_cast<float>(addedLines) * lineLength;
        content->SetSizeDelta(size);
    }
    if (addedLines > 0) {
        n -= addedLines;
    }
}

// The cells are children of the content, so the two moves cancel. With a shift of 200, a cell at
// -300 under content at 250 goes to -100 under 50, and both sums are -50. Every cell must still
// exist, which PoolIsLive tests.
void RecyclingSystem::ShiftCells(engine::Vector2 cellShift)
{
    for (const engine::Ref<ui::RectTransform>& cell : _cellPool) {
        cell->SetAnchoredPosition(cell->anchoredPosition() + cellShift);
    }
    if (ui::RectTransform* content = Content.get()) {
        content->SetAnchoredPosition(content->anchoredPosition() - cellShift);
    }
}

bool RecyclingSystem::PoolIsLive() const
{
    // all_of is true for an empty range, so emptiness is tested separately and an empty pool does
    // not count as live.
    return !_cellPool.empty() &&
           std::all_of(_cellPool.begin(), _cellPool.end(), [](const engine::Ref<ui::RectTransform>& c) { return c; });
}

} // namespace QX::Vantel::UI
