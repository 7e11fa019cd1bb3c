// A 200-object prefab (a root, ten groups, 189 tiles each with a behaviour of five serialized fields and a
// reference to its group) loaded from its file and instantiated, against copying the same tree already in
// memory with Object::Instantiate. Each iteration does one of each; "ratio" is the content path's time over
// the copy's. The second benchmark keeps the prefab loaded, so it measures building from the document alone.

#include "platform/content/Prefab.h"

#include "platform/content/CatalogBuilder.h"
#include "platform/content/ContentSystem.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Loop.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/RegisterTypes.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The fields are public because the registration in Fixture takes pointers to them; the names
// given there must match the keys under "fields" in BoardDocument.
class Tile : public engine::MonoBehaviour
{
public:
    int32_t index = 0;
    float weight = 0.0f;
    std::string label;
    engine::Vector3 offset;
    engine::Ref<engine::Transform> group;
};

constexpr int kGroups = 10;
constexpr int kTiles = 189;
// Serves both as the file name under the content root and as the key the benchmarks load by, so
// the two must stay equal.
constexpr const char* kKey = "Board.prefab";

std::string BoardDocument()
{
    // Leaves the document, the root and its child array open; the return statement closes them.
    std::string json = R"({"format": 1, "kind": "prefab", "root": {"name": "Board", "children": [)";
    for (int g = 0; g < kGroups; ++g) {
        json += g == 0 ? "" : ",";
        // Each raw literal ends at its )" so that the number can be spliced in. The id written
        // here, such as "g3", is what the tiles' "$ref" names.
        json += R"({"name": "Group)" + std::to_string(g) + R"(", "id": "g)" + std::to_string(g) + R"(", "children": [)";
        bool first = true;
        // Deals the tiles out in strides of ten: groups 0 to 8 get 19 each and group 9 gets 18 (9,
        // 19, up to 179), which makes 189.
        for (int t = g; t < kTiles; t += kGroups) {
            json += first ? "" : ",";
            first = false;
            // Tile 13, for example, lands in group 3 with position [13, 0, 0], index 13, label
            // "tile 13" and a reference to "g3".
            json += R"({"name": "Tile)" + std::to_string(t) + R"(", "transform": {"position": [)" + std::to_string(t) +
                    R"(, 0, 0]}, "components": [{"type": "Bench.Content.Tile", "fields": {"index": )" +
                    std::to_string(t) + R"(, "weight": 0.5, "label": "tile )" + std::to_string(t) +
                    R"(", "offset": [1, 2, 3], "group": {"$ref": "g)" + std::to_string(g) + R"("}}}]})";
        }
        json += "]}";
    }
    return json + "]}}";
}

// A content root holding the board, its catalog, and a content system reading it.
class Fixture
{
public:
    // The steps depend on each other: the types are registered first, then the document is
    // written, the catalog is built from it, and only then is the system initialized from the
    // saved catalog. A failed directory creation returns early and leaves the system
    // uninitialized, so callers must test ok() before using it.
    Fixture()
    {
        engine::Loop::Reset();
        engine::Debug::SetConsoleEnabled(false);
        engine::TypeRegistry& registry = engine::TypeRegistry::Main();
        engine::RegisterTypes(registry);
        // The main registry outlives the fixture, and a fixture is built on every run of a
        // benchmark function, so the type is registered only if an earlier run has not done it.
        if (registry.Find<Tile>() == nullptr) {
            // This name must equal the "type" string of the components in BoardDocument.
            registry.Type<Tile>("Bench.Content.Tile", engine::TypeGroup::Game)
                .Base<engine::MonoBehaviour>()
                .Factory()
                .Field("index", &Tile::index)
                .Field("weight", &Tile::weight)
                .Field("label", &Tile::label)
                .Field("offset", &Tile::offset)
                .Field("group", &Tile::group);
        }
        // mkdtemp needs the six trailing X characters and overwrites them in place, hence a
        // writable string rather than a literal.
        std::string pattern = (fs::temp_directory_path() / "bingo-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            return;
        }
        m_folder = pattern;
        fs::create_directories(m_folder / "content");
        // The temporary stream closes at the end of the statement, so the file is completely
        // written before the catalog builder looks at it.
        std::ofstream(m_folder / "content" / kKey) << BoardDocument();
        content::CatalogBuilder builder;
        builder.AddRoot("content", m_folder / "content");
        builder.Build(m_folder).Save(m_folder / "catalog.json");
        content::ContentSettings settings;
        settings.catalog = m_folder / "catalog.json";
        settings.cacheFolder = m_folder / "cache";
        system.Initialize(settings);
    }
    // The system is reset before its files are deleted. The error_code overload keeps a failed
    // removal from throwing out of the destructor.
    ~Fixture()
    {
        system.Reset();
        engine::Loop::Reset();
        std::error_code ignored;
        fs::remove_all(m_folder, ignored);
    }

    // The folder is assigned only once mkdtemp has succeeded, so an empty path marks a failed
    // setup.
    bool ok() const { return !m_folder.empty(); }

    content::ContentSystem system;

private:
    fs::path m_folder;
};

// Turns the summed seconds into mean microseconds per iteration. The ratio needs no division by
// the runs, since both sums cover the same number of them.
void Report(benchmark::State& state, double contentSeconds, double copySeconds)
{
    const double runs = static_cast<double>(state.iterations());
    state.counters["content_us"] = contentSeconds / runs * 1e6;
    state.counters["copy_us"] = copySeconds / runs * 1e6;
    state.counters["ratio"] = copySeconds > 0.0 ? contentSeconds / copySeconds : 0.0;
}

void BM_PrefabLoadAndInstantiate_VersusCopyInMemory(benchmark::State& state)
{
    Fixture fixture;
    if (!fixture.ok()) {
        state.SkipWithError("cannot create a scratch directory");
        return;
    }
    // The baseline's tree: a plain copy that the content system does not count, so the prefab is unloaded.
    engine::GameObject* first = fixture.system.Instantiate(kKey);
    engine::GameObject* original = engine::Object::Instantiate(first);
    // The release takes the pointer, so it has to come before the object is destroyed.
    fixture.system.ReleaseInstance(first);
    engine::Object::DestroyImmediate(first);
    double contentSeconds = 0.0;
    double copySeconds = 0.0;
    for (auto _ : state) {
        const auto start = Clock::now();
        engine::GameObject* loaded = fixture.system.Instantiate(kKey);
        // One reading ends the content span and starts the copy span, so nothing between the two
        // goes uncounted.
        const auto middle = Clock::now();
        engine::GameObject* copy = engine::Object::Instantiate(original);
        const auto end = Clock::now();
        benchmark::DoNotOptimize(loaded);
        benchmark::DoNotOptimize(copy);
        // Releasing the only copy unloads the prefab: every iteration reads and parses the file again.
        fixture.system.ReleaseInstance(loaded);
        engine::Object::DestroyImmediate(loaded);
        engine::Object::DestroyImmediate(copy);
        // Clean-up and this zero-length frame come after the last clock reading, so neither side
        // is charged for them.
        engine::Loop::Step(0.0);
        const double content = std::chrono::duration<double>(middle - start).count();
        contentSeconds += content;
        copySeconds += std::chrono::duration<double>(end - middle).count();
        // Only the content path feeds the reported time; the copy appears in the counters alone.
        state.SetIterationTime(content);
    }
    Report(state, contentSeconds, copySeconds);
}

void BM_PrefabInstantiateLoaded_VersusCopyInMemory(benchmark::State& state)
{
    Fixture fixture;
    if (!fixture.ok()) {
        state.SkipWithError("cannot create a scratch directory");
        return;
    }
    // Loaded once and held until the function returns, so the loop never goes back to the file
    // through the content system.
    engine::Ref<content::Prefab> prefab = fixture.system.Load<content::Prefab>(kKey);
    engine::GameObject* original = prefab->Instantiate();
    double contentSeconds = 0.0;
    double copySeconds = 0.0;
    for (auto _ : state) {
        const auto start = Clock::now();
        engine::GameObject* built = prefab->Instantiate();
        const auto middle = Clock::now();
        engine::GameObject* copy = engine::Object::Instantiate(original);
        const auto end = Clock::now();
        benchmark::DoNotOptimize(built);
        benchmark::DoNotOptimize(copy);
        // Built by the prefab directly rather than by the system's Instantiate, so there is no
        // ReleaseInstance to pair with it.
        engine::Object::DestroyImmediate(built);
        engine::Object::DestroyImmediate(copy);
        engine::Loop::Step(0.0);
        const double content = std::chrono::duration<double>(middle - start).count();
        contentSeconds += content;
        copySeconds += std::chrono::duration<double>(end - middle).count();
        state.SetIterationTime(content);
    }
    Report(state, contentSeconds, copySeconds);
}

BENCHMARK(BM_PrefabLoadAndInstantiate_VersusCopyInMemory)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PrefabInstantiateLoaded_VersusCopyInMemory)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
