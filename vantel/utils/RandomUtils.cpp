/*
 * Draws numbers, coin flips, lists, maps and names, mostly from the engine's one shared generator.
 * A draw for a seed or a stream is bracketed: BeginStreamDraw loads the stream's state, the engine
 * draws, and EndStreamDraw stores the new state. Afterwards g_current and g_followsStream tell the
 * next unseeded Range or Value which stream to save and whether to reseed. The vector, coin, list
 * and map helpers without a generator argument call the engine directly, so after a seeded draw
 * they carry on that stream.
 */
#include "vantel/utils/RandomUtils.h"

#include "platform/base/DateTime.h"
#include "platform/base/Text.h"
#include "platform/engine/math/Mathf.h"
#include "vantel/utils/NameGenerator.h"

#include <cstdlib>
#include <memory>
#include <unordered_map>

namespace QX::Vantel::Utils {

namespace {

// First parts of random names: playful words, given names, titles, numbers and emoticons.
constexpr const char* kFirstNameSamples =
    "lucky,sunny,happy,jolly,bubbly,sparkly,dazzle,twinkle,cookie,cupcake,muffin,pudding,biscuit,pancake,"
    "waffle,sprinkle,rainbow,sunshine,moonbeam,stardust,comet,rocket,meteor,galaxy,pebble,marble,clover,"
    "daisy,tulip,violet,poppy,maple,willow,hazel,olivia,amelia,charlotte,sophia,isabella,emily,grace,ruby,"
    "stella,luna,oliver,henry,jasper,felix,oscar,leo,milo,theo,arthur,george,captain,major,duchess,princess,"
    "prince,baron,sultan,queenie,doctor,professor,mister,madam,lady,sir,seven,eleven,twenty,lucky7,777,"
    "xoxo,lol,:),^_^,<3,hehe,yay,wow,bingo,jackpot,dauber,winner,champion,dreamer,giggles,snuggles,bunny,"
    "kitten,puppy,panda,koala,otter,dolphin,tiger,butterfly,honeybee,sweetpea,peaches";
// Second parts: family names, short words, numbers and emoticons.
constexpr const char* kLastNameSamples =
    "smith,jones,taylor,brown,wilson,evans,thomas,walker,wright,robinson,thompson,white,hughes,edwards,"
    "green,hall,wood,harris,martin,jackson,clarke,lewis,king,baker,turner,hill,moore,cooper,ward,morris,"
    "star,fun,joy,bee,fox,pop,sky,ace,max,pro,99,42,101,xd,:d,888,luck,gold,ball,card,win,dab,toes,bean,"
    "cake,pie";

constexpr std::int32_t kFirstNameOrder = 2;
constexpr std::int32_t kFirstNameMinLength = 6;
constexpr std::int32_t kLastNameOrder = 2;
constexpr std::int32_t kLastNameMinLength = 3;

// Trivially destructible, so a stream destroyed during shutdown may still clear it.
RandomUtils::SCRandom* g_current = nullptr;
// True while the shared generator's state is a stream's (a stream was made, restarted or drew last).
bool g_followsStream = false;

// Each stream keeps one address while the map grows, which g_current and the references from
// StreamOf rely on. Nothing here erases an entry, so a seed's stream lasts until shutdown.
std::unordered_map<std::int32_t, std::unique_ptr<RandomUtils::SCRandom>>& Streams()
{
    static std::unordered_map<std::int32_t, std::unique_ptr<RandomUtils::SCRandom>> streams;
    return streams;
}

} // namespace

RandomUtils::SCRandom::SCRandom(std::int32_t seed) : m_seed(seed)
{
    Init();
}

// SaveCurrentState and BeginUnseededDraw dereference g_current, so a dying stream must not stay
// there. g_followsStream is left alone: the generator may still hold this stream's state and then
// needs the reseed.
RandomUtils::SCRandom::~SCRandom()
{
    if (g_current == this)
        g_current = nullptr;
}

void RandomUtils::SCRandom::Init()
{
    // Seeding comes before the read, so that state holds the start of the sequence and the first
    // draw of a seed is the same each time.
    engine::Random::InitState(m_seed);
    state = engine::Random::state();
    g_followsStream = true;
}

// Valid only while the shared generator still stands in this stream; after another stream's state
// was loaded, it would overwrite this one's position.
void RandomUtils::SCRandom::SaveState()
{
    state = engine::Random::state();
}

// Serves the WeightedRandom overload without a seed. It leaves the shared generator untouched, so
// the streams keep their place.
std::int32_t RandomUtils::NextWeightSeed()
{
    // One clock-seeded source for every call, so that calls within one clock tick still differ.
    static engine::SeededRandom seeds;
    return seeds.Next();
}

// The previous stream is not saved here: EndStreamDraw already stored its position, and direct
// engine draws made since then count only if SaveCurrentState recorded them.
void RandomUtils::BeginStreamDraw(SCRandom& stream)
{
    engine::Random::SetState(stream.state);
    g_current = &stream;
    g_followsStream = true;
}

// g_current stays set on purpose, so that SaveCurrentState or the next unseeded draw can still add
// later engine draws to this stream.
void RandomUtils::EndStreamDraw(SCRandom& stream)
{
    stream.SaveState();
}

void RandomUtils::BeginUnseededDraw()
{
    // Must come before the reseed below, which would wipe out the position the stream has reached.
    if (g_current != nullptr) {
        g_current->SaveState();
        g_current = nullptr;
    }
    // Tested apart from g_current, because a stream can be made or restarted without becoming
    // current, or destroyed while the generator still holds its state.
    if (g_followsStream) {
        // Keeps the low 32 bits of the tick count, the part that changes fastest: 4294967301 ticks
        // give seed 5. Clearing the flag afterwards matters, since reseeding on each draw would
        // repeat the same number within one clock tick.
        engine::Random::InitState(static_cast<std::int32_t>(static_cast<std::uint32_t>(base::DateTime::Now().Ticks())));
        g_followsStream = false;
    }
}

RandomUtils::SCRandom& RandomUtils::StreamOf(std::int32_t seed)
{
    // The result is ignored: whether the stream was found or just made, at() below now finds it.
    CheckAddSeed(seed);
    return *Streams().at(seed);
}

std::int32_t RandomUtils::Range(engine::SeededRandom& rng, std::int32_t min, std::int32_t max)
{
    return rng.Next(min, max);
}

float RandomUtils::Range(engine::SeededRandom& rng, float min, float max)
{
    // With min 2, max 6 and a drawn 0.25 this gives 4 * 0.25 + 2 = 3. Unlike the integer form,
    // reversed bounds are not rejected.
    return static_cast<float>(static_cast<double>(max - min) * rng.NextDouble() + min);
}

float RandomUtils::NextFloat(engine::SeededRandom& rng)
{
    return static_cast<float>(rng.NextDouble());
}

float RandomUtils::Value(engine::SeededRandom& rng)
{
    return static_cast<float>(rng.NextDouble());
}

std::int32_t RandomUtils::Range(std::int32_t seed, std::int32_t min, std::int32_t max)
{
    // Passing the address selects the SCRandom* overload, and as it is never null the draw stays
    // seeded.
    return Range(&StreamOf(seed), min, max);
}

float RandomUtils::Range(std::int32_t seed, float min, float max)
{
    return Range(&StreamOf(seed), min, max);
}

float RandomUtils::Value(std::int32_t seed)
{
    return Value(&StreamOf(seed));
}

std::int32_t RandomUtils::Range(SCRandom* scRandom, std::int32_t min, std::int32_t max)
{
    if (scRandom == nullptr)
        return Range(min, max);
    BeginStreamDraw(*scRandom);
    const std::int32_t result = engine::Random::Range(min, max);
    // Storing after the draw moves the stream on; without it the next call would load the same
    // state and return the same number.
    EndStreamDraw(*scRandom);
    return result;
}

float RandomUtils::Range(SCRandom* scRandom, float min, float max)
{
    if (scRandom == nullptr)
        return Range(min, max);
    BeginStreamDraw(*scRandom);
    const float result = engine::Random::Range(min, max);
    EndStreamDraw(*scRandom);
    return result;
}

float RandomUtils::Value(SCRandom* scRandom)
{
    if (scRandom == nullptr)
        return Value();
    BeginStreamDraw(*scRandom);
    const float result = engine::Random::value();
    EndStreamDraw(*scRandom);
    return result;
}

std::int32_t RandomUtils::Range(std::int32_t min, std::int32_t max)
{
    BeginUnseededDraw();
    return engine::Random::Range(min, max);
}

float RandomUtils::Range(float min, float max)
{
    BeginUnseededDraw();
    return engine::Random::Range(min, max);
}

float RandomUtils::Value()
{
    BeginUnseededDraw();
    return engine::Random::value();
}

void RandomUtils::InitState(std::int32_t seed)
{
    // A stream that CheckAddSeed has just made was seeded by its constructor, so only one that
    // existed before needs Init.
    if (!CheckAddSeed(seed))
        Streams().at(seed)->Init();
}

bool RandomUtils::CheckAddSeed(std::int32_t seed)
{
    auto& streams = Streams();
    // Checked before constructing, because the SCRandom constructor reseeds the shared generator
    // even if the new object were then thrown away.
    if (streams.contains(seed))
        return false;
    streams.emplace(seed, std::make_unique<SCRandom>(seed));
    return true;
}

void RandomUtils::SaveCurrentState()
{
    if (g_current != nullptr)
        g_current->SaveState();
}

engine::Vector3 RandomUtils::Range(engine::Vector3 minRange, engine::Vector3 maxRange)
{
    // Separate locals fix the draw order, so one generator state gives the same vector each time.
    const float x = engine::Random::Range(minRange.x, maxRange.x);
    const float y = engine::Random::Range(minRange.y, maxRange.y);
    const float z = engine::Random::Range(minRange.z, maxRange.z);
    return {x, y, z};
}

engine::Vector2 RandomUtils::Range(engine::Vector2 minRange, engine::Vector2 maxRange)
{
    const float x = engine::Random::Range(minRange.x, maxRange.x);
    const float y = engine::Random::Range(minRange.y, maxRange.y);
    return {x, y};
}

bool RandomUtils::FlipACoin(float headsFavour)
{
    headsFavour = engine::Mathf::Clamp01(headsFavour);
    // A draw can be exactly 0, and 0 >= 0 would count as heads. Returning early also uses up no
    // draw. For other values, 0.25 gives heads on a drawn 0.2 and tails on 0.3.
    if (headsFavour == 0.0f)
        return false;
    return headsFavour >= engine::Random::value();
}

bool RandomUtils::FlipACoin(engine::SeededRandom& rng, float headsFavour)
{
    headsFavour = engine::Mathf::Clamp01(headsFavour);
    if (headsFavour == 0.0f)
        return false;
    return headsFavour >= rng.NextDouble();
}

void RandomUtils::FlipACoin(const base::Action<>& OnHeadsAction, const base::Action<>& OnTailsAction, float headsFavour)
{
    if (FlipACoin(headsFavour))
        OnHeadsAction();
    else
        OnTailsAction();
}

std::vector<std::int32_t> RandomUtils::GetRandomIntList(std::int32_t length, std::int32_t min, std::int32_t max)
{
    std::vector<std::int32_t> result;
    // A zero or negative length gives an empty list and draws nothing.
    for (std::int32_t i = 0; i < length; ++i)
        result.push_back(engine::Random::Range(min, max));
    return result;
}

std::vector<std::int32_t> RandomUtils::GetRandomIntListRandomLength(std::int32_t minLength, std::int32_t maxLength,
                                                                    std::int32_t min, std::int32_t max)
{
    // maxLength is exclusive: bounds 2 and 5 give 2, 3 or 4 elements. The length is drawn before
    // the values.
    return GetRandomIntList(engine::Random::Range(minLength, maxLength), min, max);
}

base::OrderedMap<std::int32_t, std::int32_t>
RandomUtils::GetRandomIntDictionary(std::int32_t length, std::int32_t minKey, std::int32_t maxKey,
                                    std::int32_t minValue, std::int32_t maxValue)
{
    // Equal bounds always give minKey; reversed ones give (maxKey, minKey].
    const std::int64_t keys = std::max<std::int64_t>(1, std::llabs(std::int64_t{maxKey} - minKey));
    // Without this check the loop below would never end: keys in [10, 13) allow 3 entries, so a
    // length of 4 throws.
    if (length > keys)
        throw base::ArgumentOutOfRangeException("length", "More keys were asked for than the key range holds.");
    base::OrderedMap<std::int32_t, std::int32_t> result;
    // Counts stored entries, not draws, so a nearly full range needs many redraws: with 9 of 10
    // keys taken, one draw in ten succeeds.
    while (static_cast<std::int64_t>(result.Count()) < length) {
        const std::int32_t key = engine::Random::Range(minKey, maxKey);
        if (result.ContainsKey(key))
            continue;
        // The value is drawn only for an accepted key, so a repeated key costs one draw, not two.
        result.Add(key, engine::Random::Range(minValue, maxValue));
    }
    return result;
}

base::OrderedMap<std::int32_t, std::int32_t>
RandomUtils::GetRandomIntDictionaryRandomLength(std::int32_t minLength, std::int32_t maxLength, std::int32_t minKey,
                                                std::int32_t maxKey, std::int32_t minValue, std::int32_t maxValue)
{
    // Whether this throws can depend on the drawn length: with lengths in [2, 6) and keys in [0,
    // 4), 2 to 4 succeed and 5 throws.
    return GetRandomIntDictionary(engine::Random::Range(minLength, maxLength), minKey, maxKey, minValue, maxValue);
}

std::string RandomUtils::GetRandomName(std::int32_t length)
{
    // Both generators are static because they must outlive the call to keep names from repeating.
    static NameGenerator firstNames(kFirstNameSamples, kFirstNameOrder, kFirstNameMinLength);
    static NameGenerator lastNames(kLastNameSamples, kLastNameOrder, kLastNameMinLength);
    std::string first = firstNames.NextName();
    const std::string last = engine::Random::value() > 0.5f ? lastNames.NextName() : std::string();
    std::string joined = first + last;
    // Only the joined name is measured. With length 10, "marble" and "star" give "marblestar",
    // while "marble" and "stars" fall back to "marble"; a first name that is itself too long is
    // still returned whole.
    if (base::Text::Utf16Length(joined) > length)
        return first;
    return joined;
}

} // namespace QX::Vantel::Utils
