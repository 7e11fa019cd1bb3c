/*
 * Exposes round data sets to the game-script layer through the base class; its virtual methods
 * give a script the answers of the kind it holds.
 */
#include "game/bingo/CallAndCard_Base.h"

#include "platform/engine/TypeRegistry.h"
#include "platform/script/ScriptDomain.h"

namespace BingoGame {

namespace {

// A null list, as the base returns, becomes nothing, which stays distinct from an empty list.
template <class T> std::optional<T> Copy(const T* list)
{
    return list != nullptr ? std::optional<T>(*list) : std::nullopt;
}

} // namespace

void CallAndCard_Base::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<CallAndCard_Base>("BingoGame.CallAndCard_Base", engine::TypeGroup::Game).Base<engine::Object>();
}

void CallAndCard_Base::Bind(script::ScriptDomain& domain)
{
    // The two list getters need Copy because they return pointers; the mark getters already return
    // values.
    domain.Bind<CallAndCard_Base>()
        .Property("Name", &CallAndCard_Base::Name)
        .Property("CallAndCardType", &CallAndCard_Base::CallAndCardType)
        .Property("CardNumberType", &CallAndCard_Base::CardNumberType)
        .Method(
            "GetCallNumbers", +[](CallAndCard_Base& set) { return Copy(set.GetCallNumbers()); })
        .Method(
            "GetCardNumbers", +[](CallAndCard_Base& set) { return Copy(set.GetCardNumbers()); })
        .Method("GetMarkType", &CallAndCard_Base::GetMarkType)
        .Method("GetMarkIds", &CallAndCard_Base::GetMarkIds)
        .Method("GetAllMarkIds", &CallAndCard_Base::GetAllMarkIds);
}

} // namespace BingoGame
