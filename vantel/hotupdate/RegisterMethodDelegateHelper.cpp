// Callbacks whose native parameter types this engine does not have are not registered: the timer-elapsed
// and unhandled-error details, dictionaries (no script form), the remote-content load handle, the reactive
// library's empty value, the tweening library, and the pointer and UI event data and event-trigger entries
// (plain native records that do not cross to scripts). A callback taking a native callback cannot be given a
// script function either, since native callbacks do not cross to scripts.

#include "vantel/hotupdate/RegisterMethodDelegateHelper.h"

#include "game/bingo/BoxRewardType.h"
#include "game/bingo/ItemType.h"
#include "game/bingo/MarkType.h"
#include "game/bingo/TreasureBox.h"
#include "game/screens/PosDataObj.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/script/ScriptDomain.h"
#include "platform/ui/UIBehaviour.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace QX::Vantel::ILRSolution {

RegisterMethodDelegateHelper& RegisterMethodDelegateHelper::Instance()
{
    static RegisterMethodDelegateHelper instance;
    return instance;
}

void RegisterMethodDelegateHelper::HelperRegister(script::ScriptDomain& domain)
{
    Instance().Register(domain);
}

void RegisterMethodDelegateHelper::Register(script::ScriptDomain& domain)
{
    using script::ScriptObject;
    using script::ScriptValue;

    domain.RegisterMethodDelegate<std::vector<ScriptValue>>();
    domain.RegisterMethodDelegate<engine::Object*>();
    domain.RegisterMethodDelegate<ScriptValue>();
    domain.RegisterMethodDelegate<std::vector<engine::Object*>>();
    domain.RegisterMethodDelegate<bool>();
    domain.RegisterMethodDelegate<float>();
    domain.RegisterMethodDelegate<bool>();
    domain.RegisterMethodDelegate<bool, engine::GameObject*>();
    domain.RegisterMethodDelegate<int32_t, int32_t>();
    domain.RegisterMethodDelegate<std::string>();
    domain.RegisterMethodDelegate<ScriptObject>();
    domain.RegisterMethodDelegate<engine::GameObject*>();
    domain.RegisterMethodDelegate<ui::UIBehaviour*, engine::Object*>();
    domain.RegisterMethodDelegate<engine::Transform*, engine::Object*>();
    domain.RegisterMethodDelegate<engine::GameObject*>();
    domain.RegisterMethodDelegate<int32_t>();
    domain.RegisterMethodDelegate<int64_t>();

    domain.RegisterFunctionDelegate<bool, ScriptObject>();
    domain.RegisterFunctionDelegate<engine::Vector2>();

    domain.RegisterMethodDelegate<BingoGame::MarkType>();

    domain.RegisterFunctionDelegate<bool, BingoGame::PosDataObj*>();
    domain.RegisterFunctionDelegate<int32_t, BingoGame::PosDataObj*>();
    domain.RegisterFunctionDelegate<bool, int32_t>();
    domain.RegisterDelegateConvertor<std::function<bool(int32_t)>>(
        [](base::Func<bool, int32_t> function) { return std::function<bool(int32_t)>(std::move(function)); });

    domain.RegisterMethodDelegate<int32_t, int32_t, BingoGame::MarkType>();
    domain.RegisterMethodDelegate<engine::Vector2>();
    domain.RegisterMethodDelegate<BingoGame::BoxRewardType, engine::Vector3>();
    domain.RegisterMethodDelegate<std::string, int32_t>();
    domain.RegisterMethodDelegate<BingoGame::ItemType, int32_t>();
    domain.RegisterMethodDelegate<BingoGame::TreasureBox*>();

    domain.RegisterFunctionDelegate<bool, int64_t>();

    domain.RegisterMethodDelegate<engine::Transform*>();
}

} // namespace QX::Vantel::ILRSolution
