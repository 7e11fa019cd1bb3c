/*
 * Makes native members callable from scripts by handing one script domain to the Bind function of
 * each listed class or layer in turn. Initialize holds no state of its own: what a script can
 * reach through it is decided by this list, so a new class with native members needs both a Bind
 * and a call here.
 */
#include "vantel/hotupdate/CLRBindings.h"

#include "game/bingo/BingoConfig.h"
#include "game/bingo/RewardConfig.h"
#include "game/screens/GuidePanelObj.h"
#include "game/screens/InGamePanelObj.h"
#include "platform/script/BindEngineTypes.h"
#include "platform/script/ScriptDomain.h"
#include "vantel/core/ApplicationManager.h"
#include "vantel/core/CryptoConfig.h"
#include "vantel/core/EventManager.h"
#include "vantel/core/ObjectPool.h"
#include "vantel/hotupdate/GameEventTables.h"
#include "vantel/hotupdate/ILRuntimeManager.h"
#include "vantel/hotupdate/PType.h"
#include "vantel/hotupdate/ProtoSchema.h"
#include "vantel/hotupdate/Serializer.h"
#include "vantel/hotupdate/VisualBehavior.h"
#include "vantel/ui/RegisterTypes.h"
#include "vantel/utils/ArrayUtils.h"
#include "vantel/utils/CryptoUtils.h"
#include "vantel/utils/RandomUtils.h"
#include "vantel/utils/UGUIUtils.h"

namespace QX::Vantel::ILRSolution {

void CLRBindings::Initialize(script::ScriptDomain& domain)
{
    // The engine core goes first, ahead of the framework and game classes.
    script::BindEngineTypes(domain);
    ApplicationManager::Bind(domain);
    EventManager::Bind(domain);
    GameEventTables::Bind(domain);
    Config::CryptoConfig::Bind(domain);
    ObjectPool::Bind(domain);
    ILRuntimeManager::Bind(domain);
    VisualBehavior::Bind(domain);
    Utils::ArrayUtils::Bind(domain);
    Utils::CryptoUtils::Bind(domain);
    Utils::RandomUtils::Bind(domain);
    ::UGUIUtils::Bind(domain);
    ProtoBuf::PType::Bind(domain);
    ProtoBuf::ProtoSchema::Bind(domain);
    ProtoBuf::Serializer::Bind(domain);
    // The calls run in sequence with nothing caught between them, so an exception from one Bind
    // leaves the ones after it unbound.
    BingoGame::BingoConfig::Bind(domain);
    BingoGame::RewardConfig::Bind(domain);
    UI::Bind(domain);
    BingoGame::GuidePanelObj::Bind(domain);
    BingoGame::InGamePanelObj::Bind(domain);
}

} // namespace QX::Vantel::ILRSolution
