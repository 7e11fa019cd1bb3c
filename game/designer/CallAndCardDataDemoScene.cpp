#include "game/designer/CallAndCardDataDemoScene.h"

#include "game/designer/CallAndCardDataDemo.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace BingoGame::Designer {

namespace {

template <class T> T* Control(engine::GameObject* root, const std::string& name)
{
    engine::GameObject* child = engine::GameObject::Create(name);
    child->transform()->SetParent(root->transform());
    return child->AddComponent<T>();
}

} // namespace

CallAndCardDataDemo* CallAndCardDataDemoScene::Build(const std::string& folder)
{
    engine::GameObject* root = engine::GameObject::Create(kSceneName);
    root->SetActive(false);
    root->AddComponent<ui::Canvas>();
    auto* tool = root->AddComponent<CallAndCardDataDemo>();
    tool->baseFilePath = folder;
    tool->loadDro = Control<ui::Dropdown>(root, "loadDro");
    tool->createNameInp = Control<ui::InputField>(root, "createNameInp");
    tool->createEndBtn = Control<ui::Button>(root, "createEndBtn");
    tool->saveBtn = Control<ui::Button>(root, "saveBtn");
    tool->updateBtn = Control<ui::Button>(root, "updateBtn");
    tool->cardNumberDro = Control<ui::Dropdown>(root, "cardNumberDro");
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
    root->SetActive(true);
    return tool;
}

void CallAndCardDataDemoScene::AddToBuiltInScenes(const std::string& folder)
{
    engine::SceneManager::AddBuiltInScene(kSceneName, [folder](engine::Scene) { Build(folder); });
}

} // namespace BingoGame::Designer
