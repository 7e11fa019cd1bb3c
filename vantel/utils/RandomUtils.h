#pragma once
// Random helpers over the engine's shared generator (engine::Random) unless a generator or a stream is
// given. A seeded stream (SCRandom) keeps its own generator state: each draw with it loads that state into
// the shared generator, draws, and stores the state back, so interleaved streams never disturb each other.
// The shared generator is left following the stream, so engine draws made right after a seeded one continue
// that stream reproducibly (SaveCurrentState records them). An unseeded RandomUtils draw made while the
// shared generator follows a stream first reseeds it from the clock, once, and then simply draws on.
// Main thread only: the streams, the current stream and the name generators are unguarded shared state.

#include "platform/base/Delegate.h"
#include "platform/base/Exceptions.h"
#include "platform/base/OrderedMap.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/math/SeededRandom.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <limits>
#include <optional>
#include <ranges>
#include <span>
#include <string>
#include <vector>

namespace script {
class ScriptDomain;
} // namespace script

namespace QX::Vantel::Utils {

class RandomUtils
{
public:
    RandomUtils() = delete;

    // Binds GetRandom for the game-script layer, as QX.Vantel.Utils.RandomUtils: one element of a script
    // list of any elements, drawn from the shared generator.
    static void Bind(script::ScriptDomain& domain);

    // One named, reproducible stream: a seed and the shared generator's state where the stream stands.
    class SCRandom
    {
    public:
        // Seeds the shared generator with seed and stores the resulting state.
        explicit SCRandom(std::int32_t seed);
        ~SCRandom();
        SCRandom(const SCRandom&) = delete;
        SCRandom& operator=(const SCRandom&) = delete;

        std::int32_t seed() const noexcept { return m_seed; }
        // Starts the stream over: seeds the shared generator with seed again and stores the state.
        void Init();
        // Stores the shared generator's current state.
        void SaveState();

        // Where the stream stands; saved after each draw.
        engine::Random::State state;

    private:
        std::int32_t m_seed;
    };

    // The element at an index drawn uniformly in [0, count) from the shared generator (or from rng).
    // Throws IndexOutOfRangeException for an empty collection.
    template <std::ranges::forward_range R> static std::ranges::range_value_t<R> GetRandom(const R& data)
    {
        return ElementAt(data, GetRandomIndex(data));
    }
    template <std::ranges::forward_range R>
    static std::ranges::range_value_t<R> GetRandom(const R& data, engine::SeededRandom& rng)
    {
        return ElementAt(data, GetRandomIndex(data, rng));
    }
    // The drawn index itself; throws IndexOutOfRangeException for an empty collection, which has none.
    template <std::ranges::forward_range R> static std::int32_t GetRandomIndex(const R& data)
    {
        const std::int32_t count = CountOf(data);
        if (count == 0)
            throw base::IndexOutOfRangeException();
        return engine::Random::Range(0, count);
    }
    template <std::ranges::forward_range R> static std::int32_t GetRandomIndex(const R& data, engine::SeededRandom& rng)
    {
        const std::int32_t count = CountOf(data);
        if (count == 0)
            throw base::IndexOutOfRangeException();
        return rng.Next(0, count);
    }

    // Draws amount elements without replacement, in draw order, and removes them from list: each draw
    // takes a uniform index over what is left and removes the first element equal to the drawn one. With
    // amount above the size, throws IndexOutOfRangeException once list is empty (earlier draws stay
    // removed). A null list gives nothing.
    template <class T> static std::vector<T> GetRandoms(std::vector<T>& list, std::int32_t amount)
    {
        std::vector<T> result;
        for (std::int32_t i = 0; i < amount; ++i) {
            const std::int32_t index = engine::Random::Range(0, static_cast<std::int32_t>(list.size()));
            if (index >= static_cast<std::int32_t>(list.size()))
                throw base::IndexOutOfRangeException();
            T drawn = list[static_cast<std::size_t>(index)];
            list.erase(std::find(list.begin(), list.end(), drawn));
            result.push_back(std::move(drawn));
        }
        return result;
    }
    template <class T> static std::optional<std::vector<T>> GetRandoms(std::vector<T>* list, std::int32_t amount)
    {
        if (list == nullptr)
            return std::nullopt;
        return GetRandoms(*list, amount);
    }
    // The same on a private copy of array; array is unchanged.
    template <class T> static std::vector<T> GetRandoms(std::span<const T> array, std::int32_t amount)
    {
        std::vector<T> copy(array.begin(), array.end());
        return GetRandoms(copy, amount);
    }
    template <class T, std::size_t N>
    static std::vector<T> GetRandoms(const std::array<T, N>& array, std::int32_t amount)
    {
        return GetRandoms(std::span<const T>(array), amount);
    }

    // A key drawn with probability weight / total: d is drawn in [0, total) from a generator seeded with
    // seed, and the key is that of the first entry, in the map's order, whose running sum of weights
    // exceeds d. All weights 0 gives the first key; an empty map gives K{}. Throws
    // ArgumentOutOfRangeException for a negative total, OverflowException for one beyond int32.
    template <class K, class H, class E>
    static K WeightedRandom(const base::OrderedMap<K, std::int32_t, H, E>& dict, std::int32_t seed)
    {
        std::int64_t total = 0;
        for (const auto& entry : dict)
            total += entry.second;
        if (total > std::numeric_limits<std::int32_t>::max())
            throw base::OverflowException();
        engine::SeededRandom rng(seed);
        const std::int64_t d = rng.Next(static_cast<std::int32_t>(total));
        if (total == 0)
            return dict.Empty() ? K{} : dict.begin()->first;
        std::int64_t sum = 0;
        for (const auto& entry : dict) {
            sum += entry.second;
            if (sum > d)
                return entry.first;
        }
        return K{};
    }
    // As above with a fresh seed for every call.
    template <class K, class H, class E> static K WeightedRandom(const base::OrderedMap<K, std::int32_t, H, E>& dict)
    {
        return WeightedRandom(dict, NextWeightSeed());
    }

    // Draws from a generator of one's own: an integer in [min, max) (ArgumentOutOfRangeException for
    // min > max), (max - min) * a double in [0, 1) + min, and a float in [0, 1).
    static std::int32_t Range(engine::SeededRandom& rng, std::int32_t min, std::int32_t max);
    static float Range(engine::SeededRandom& rng, float min, float max);
    static float NextFloat(engine::SeededRandom& rng);
    static float Value(engine::SeededRandom& rng);

    // One draw of the stream of seed, created on first use: an integer in [min, max), a float in
    // [min, max] or a value in [0, 1].
    static std::int32_t Range(std::int32_t seed, std::int32_t min, std::int32_t max);
    static float Range(std::int32_t seed, float min, float max);
    static float Value(std::int32_t seed);
    // One draw of the given stream, which becomes the current one; null means an unseeded draw.
    static std::int32_t Range(SCRandom* scRandom, std::int32_t min, std::int32_t max);
    static float Range(SCRandom* scRandom, float min, float max);
    static float Value(SCRandom* scRandom);
    // Unseeded draws: the current stream (if any) saves its state and stops being current, and the shared
    // generator is reseeded from the clock when it was following a stream.
    static std::int32_t Range(std::int32_t min, std::int32_t max);
    static float Range(float min, float max);
    static float Value();

    // Creates the stream of seed, or starts an existing one over.
    static void InitState(std::int32_t seed);
    // Creates and registers the stream of seed when missing; true when it was created.
    static bool CheckAddSeed(std::int32_t seed);
    // When a stream made the last seeded draw, stores the shared generator's state into it.
    static void SaveCurrentState();

    // Engine floats for x, y (and z), in that order, each in [min, max] of its axis.
    static engine::Vector3 Range(engine::Vector3 minRange, engine::Vector3 maxRange);
    static engine::Vector2 Range(engine::Vector2 minRange, engine::Vector2 maxRange);

    // True with probability headsFavour, clamped into [0, 1]: 0 is always false, 1 always true.
    static bool FlipACoin(float headsFavour = 0.5f);
    static bool FlipACoin(engine::SeededRandom& rng, float headsFavour = 0.5f);
    // Calls OnHeadsAction when FlipACoin(headsFavour) is true, else OnTailsAction; an empty one throws
    // NullReferenceException.
    static void FlipACoin(const base::Action<>& OnHeadsAction, const base::Action<>& OnTailsAction,
                          float headsFavour = 0.5f);

    // length integers, each in [min, max).
    static std::vector<std::int32_t> GetRandomIntList(std::int32_t length, std::int32_t min, std::int32_t max);
    // A length drawn in [minLength, maxLength), then GetRandomIntList.
    static std::vector<std::int32_t> GetRandomIntListRandomLength(std::int32_t minLength, std::int32_t maxLength,
                                                                  std::int32_t min, std::int32_t max);
    // length distinct keys drawn in [minKey, maxKey) (a repeated key is drawn again), each with a value in
    // [minValue, maxValue), in draw order. Throws ArgumentOutOfRangeException ("length") when fewer keys
    // than length can be drawn.
    static base::OrderedMap<std::int32_t, std::int32_t> GetRandomIntDictionary(std::int32_t length, std::int32_t minKey,
                                                                               std::int32_t maxKey,
                                                                               std::int32_t minValue,
                                                                               std::int32_t maxValue);
    static base::OrderedMap<std::int32_t, std::int32_t>
    GetRandomIntDictionaryRandomLength(std::int32_t minLength, std::int32_t maxLength, std::int32_t minKey,
                                       std::int32_t maxKey, std::int32_t minValue, std::int32_t maxValue);

    // A new player-like name: a first name, and with even odds a last name joined without a space; the
    // first name alone when the two together are longer than length (UTF-16 units). Names never repeat
    // in a process; throws InvalidOperationException once no new first name can be made.
    static std::string GetRandomName(std::int32_t length);

private:
    template <class R> static std::int32_t CountOf(const R& data)
    {
        return static_cast<std::int32_t>(std::ranges::distance(data));
    }
    template <class R> static std::ranges::range_value_t<R> ElementAt(const R& data, std::int32_t index)
    {
        return *std::ranges::next(std::ranges::begin(data), index);
    }

    static std::int32_t NextWeightSeed();
    // Loads the stream into the shared generator before a seeded draw, and stores it back after.
    static void BeginStreamDraw(SCRandom& stream);
    static void EndStreamDraw(SCRandom& stream);
    static void BeginUnseededDraw();
    static SCRandom& StreamOf(std::int32_t seed);
};

} // namespace QX::Vantel::Utils
