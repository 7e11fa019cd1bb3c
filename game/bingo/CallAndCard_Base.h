#pragma once

#include "game/bingo/ICallAndCardData.h"
#include "game/bingo/ObjectHandle.h"
#include "platform/engine/Object.h"

#include <utility>

namespace engine {
class TypeRegistry;
}
namespace script {
class ScriptDomain;
}

namespace BingoGame {

// The base of every kind of round data set: an engine object, so that the game-script layer holds it as a
// handle for its round. The base plans nothing: no calls, no cards, no marks.
class CallAndCard_Base : public engine::Object, public ICallAndCardData
{
public:
    explicit CallAndCard_Base(BingoGame::CallAndCardType type = BingoGame::CallAndCardType::Random)
        : callAndCardType(type)
    {
    }

    const std::string& Name() const override { return name; }
    void SetName(std::string value) override { name = std::move(value); }
    BingoGame::CallAndCardType CallAndCardType() const override { return callAndCardType; }
    CardNumber CardNumberType() const override { return cardNumberType; }
    void SetCardNumberType(CardNumber value) { cardNumberType = value; }

    const std::vector<int32_t>* GetCallNumbers() override { return nullptr; }
    const std::vector<std::vector<int32_t>>* GetCardNumbers() override { return nullptr; }
    MarkType GetMarkType(int32_t) override { return MarkType::Null; }
    std::optional<std::vector<int32_t>> GetMarkIds(int32_t, MarkType) override { return std::nullopt; }
    std::optional<std::vector<int32_t>> GetAllMarkIds(int32_t, MarkType) override { return std::nullopt; }

    static void RegisterType(engine::TypeRegistry& registry);
    // Binds the data-set interface for the game-script layer; lists cross as copies.
    static void Bind(script::ScriptDomain& domain);

    // The cards and the calls, filled by the kinds.
    std::vector<std::vector<int32_t>> gridNumbers;
    std::vector<int32_t> callNumbers;

protected:
    std::string name;
    BingoGame::CallAndCardType callAndCardType;
    CardNumber cardNumberType = CardNumber::one;
};

// A set owned by C++ code; release() hands it to an owner that destroys it itself (the game-script layer
// destroys its set with Object.Destroy when the round ends).
using CallAndCardHandle = ObjectHandle<CallAndCard_Base>;

// A new set of kind T, owned by the engine (destroying it frees it), handed to the caller.
template <class T, class... A> CallAndCardHandle CreateCallAndCard(A&&... args)
{
    return MakeObject<T>(std::forward<A>(args)...);
}

} // namespace BingoGame
