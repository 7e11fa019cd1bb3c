/*
 * Builds the designer tool's whole object tree in code. Build makes an inactive root, adds the
 * canvas and the tool, then creates one child object per control and stores its component in the
 * matching tool field. The card, call and mark groups each get a template view, which they clone
 * when the tool shows data. Activating the root comes last, because that wakes the tool, which
 * then reads its folder and needs its fields in place.
 */
#include "game/designer/CallAndCardDataDemoScene.h"

#include "game/designer/CallAndCardDataDemo.h"
#include "game/designer/CallGoup.h"
#include "game/designer/CallItem.h"
#include "game/designer/CardGroup.h"
#include "game/designer/CardItem.h"
#include "game/designer/MarkGroup.h"
#include "game/designer/MarkItem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

#include <cstdint>

namespace BingoGame::Designer {

namespace {

// Makes a child object called name under root, adds a T to it and answers the component. The
// template builders use it too, with the template object as root, so a view's parts hang below the
// view and are cloned with it.
template <class T> T* Control(engine::GameObject* root, const std::string& name)
{
    engine::GameObject* child = engine::GameObject::Create(name);
    child->transform()->SetParent(root->transform());
    return child->AddComponent<T>();
}

// The view templates stay inactive under the root; the groups clone them.
CardItem* CardItemTemplate(engine::GameObject* root)
{
    engine::GameObject* cell = engine::GameObject::Create("CardItem");
    cell->transform()->SetParent(root->transform());
    // The template has its own inactive flag, so it stays hidden after Build activates the root. A
    // group must therefore activate each clone itself.
    cell->SetActive(false);
    auto* item = cell->AddComponent<CardItem>();
    item->background = Control<ui::Image>(cell, "background");
    item->input = Control<ui::InputField>(cell, "input");
    item->numberText = Control<ui::Text>(cell, "numberText");
    item->coinImage = Control<ui::Image>(cell, "coinImage");
    item->markImage = Control<ui::Image>(cell, "markImage");
    return item;
}

CallItem* CallItemTemplate(engine::GameObject* root)
{
    engine::GameObject* call = engine::GameObject::Create("CallItem");
    call->transform()->SetParent(root->transform());
    call->SetActive(false);
    auto* item = call->AddComponent<CallItem>();
    item->background = Control<ui::Image>(call, "background");
    item->indexText = Control<ui::Text>(call, "indexText");
    item->numberText = Control<ui::Text>(call, "numberText");
    return item;
}

MarkItem* MarkItemTemplate(engine::GameObject* root)
{
    engine::GameObject* mark = engine::GameObject::Create("MarkItem");
    mark->transform()->SetParent(root->transform());
    mark->SetActive(false);
    auto* item = mark->AddComponent<MarkItem>();
    item->indexText = Control<ui::Text>(mark, "indexText");
    item->typeDro = Control<ui::Dropdown>(mark, "typeDro");
    item->deleBtn = Control<ui::Button>(mark, "deleBtn");
    return item;
}

} // namespace

CallAndCardDataDemo* CallAndCardDataDemoScene::Build(const std::string& folder)
{
    engine::GameObject* root = engine::GameObject::Create(kSceneName);
    // Inactive while the controls are wired, so that nothing under the root wakes with half its
    // fields set.
    root->SetActive(false);
    root->AddComponent<ui::Canvas>();
    auto* tool = root->AddComponent<CallAndCardDataDemo>();
    // Set before the root is activated, since the tool reads this folder when it wakes.
    tool->baseFilePath = folder;
    tool->loadDro = Control<ui::Dropdown>(root, "loadDro");
    tool->createNameInp = Control<ui::InputField>(root, "createNameInp");
    tool->createEndBtn = Control<ui::Button>(root, "createEndBtn");
    tool->saveBtn = Control<ui::Button>(root, "saveBtn");
    tool->updateBtn = Control<ui::Button>(root, "updateBtn");
    tool->cardNumberDro = Control<ui::Dropdown>(root, "cardNumberDro");
    // The dropdown's index is not the number on its label: index 2 is the option "4".
    tool->cardNumberDro->AddOptions({"1", "2", "4"});
    tool->dataIndexDro = Control<ui::Dropdown>(root, "dataIndexDro");
    tool->AddBtn = Control<ui::Button>(root, "AddBtn");
    tool->DeleBtn = Control<ui::Button>(root, "DeleBtn");
    tool->dataNameInp = Control<ui::InputField>(root, "dataNameInp");
    tool->dataIndexInp = Control<ui::InputField>(root, "dataIndexInp");
    tool->refreshBtn = Control<ui::Button>(root, "refreshBtn");
    tool->showBtn = Control<ui::Button>(root, "showBtn");
    tool->removeBtn = Control<ui::Button>(root, "removeBtn");
    tool->addMarkBtn = Control<ui::Button>(root, "addMarkBtn");
    tool->selectStep = Control<ui::InputField>(root, "selectStep");
    tool->markIndexTex = Control<ui::Text>(root, "markIndexTex");
    tool->boxToggle = Control<ui::Toggle>(root, "boxToggle");
    // One cell template serves all the card groups; each group clones its own cells from it.
    CardItem* cell = CardItemTemplate(root);
    // Makes as many groups as the largest option above, named cardGoup0 to cardGoup3. The cardId
    // must equal the group's place in cardGoups, as the cells hand it back to the tool with each
    // edit.
    for (int32_t card = 0; card < 4; ++card) {
        auto* group = Control<CardGroup>(root, "cardGoup" + std::to_string(card));
        group->cardId = card;
        group->itemTemplate = cell;
        tool->cardGoups.emplace_back(group);
    }
    tool->callGoup = Control<CallGoup>(root, "callGoup");
    tool->callGoup->itemTemplate = CallItemTemplate(root);
    tool->markGoup = Control<MarkGroup>(root, "markGoup");
    tool->markGoup->itemTemplate = MarkItemTemplate(root);
    // Must stay after the last assignment: this wakes the tool with its controls and groups in
    // place.
    root->SetActive(true);
    return tool;
}

} // namespace BingoGame::Designer
