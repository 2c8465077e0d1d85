// The physics step of a crowded arena: 300 kinematic movers, each carrying a hit box, a
// hurt box and a soft-collision area, all chasing one player around a walled field. One
// iteration is one 60 Hz step: every mover adds its soft push, slides, then the world
// recomputes every area's overlaps. Target: under 2 ms a step.
//
// Beside it, an island day: a water tile map around the island, 400 world objects whose
// interaction areas also see the world layer (so each looks at the map every step), the
// player walking with its two areas, and 30 animals wandering with their facing rays.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Node2D.h"
#include "engine/core/SceneTree.h"
#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/KinematicBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SoftCollision.h"
#include "engine/physics/RayCast.h"
#include "engine/physics/StaticBody.h"
#include "engine/render/Texture.h"
#include "engine/tilemap/TileMap.h"
#include "engine/tilemap/TileSet.h"

using namespace qm;

namespace {

constexpr int kMovers = 300;
constexpr int kColumns = 20;
constexpr double kSpacing = 14.0;
constexpr double kSpeed = 40.0;
constexpr double kFieldHalf = 200.0;
constexpr double kAcceleration = 5.0;
constexpr double kStep = 1.0 / 60.0;

constexpr uint32_t kWorld = 1u << 0;
constexpr uint32_t kEnemies = 1u << 1;
constexpr uint32_t kPlayerHit = 1u << 2;
constexpr uint32_t kWeapons = 1u << 3;
constexpr uint32_t kSoft = 1u << 4;

template <typename T>
T* with_shape(Node* parent, std::unique_ptr<T> node, const Vector2& at, const Shape2D& shape, uint32_t layer,
              uint32_t mask) {
    node->set_position(at);
    node->set_collision_layer(layer);
    node->set_collision_mask(mask);
    node->add_child(std::make_unique<CollisionShape>("Shape", shape));
    return parent->add_child(std::move(node));
}

struct Arena {
    SceneTree tree;
    Node2D* field = nullptr;
    KinematicBody* player = nullptr;
    std::vector<KinematicBody*> movers;
    std::vector<SoftCollision*> soft;
    std::vector<Vector2> velocity;
    double time = 0.0;

    Arena() {
        field = tree.get_root()->add_child(std::make_unique<Node2D>("Field"));
        const double h = kFieldHalf;
        for (const auto& [at, ext] : std::vector<std::pair<Vector2, Vector2>>{
                 {{0, -h}, {h, 8}}, {{0, h}, {h, 8}}, {{-h, 0}, {8, h}}, {{h, 0}, {8, h}}}) {
            with_shape(field, std::make_unique<StaticBody>("Wall"), at, Shape2D::rectangle(ext), kWorld, 0);
        }
        player = with_shape(field, std::make_unique<KinematicBody>("Player"), {0, 0}, Shape2D::capsule(4, 4), kWorld,
                            kWorld);
        with_shape(player, std::make_unique<Area>("Hitbox"), {0, 0}, Shape2D::circle(6), kPlayerHit, kEnemies);
        for (int i = 0; i < kMovers; ++i) {
            const Vector2 at{(i % kColumns - kColumns / 2) * kSpacing, (i / kColumns - 7) * kSpacing + 40.0};
            auto* m = with_shape(field, std::make_unique<KinematicBody>("Slime"), at, Shape2D::circle(5), kEnemies,
                                 kWorld);
            with_shape(m, std::make_unique<Area>("Hurtbox"), {0, 0}, Shape2D::circle(6), kEnemies, kPlayerHit);
            with_shape(m, std::make_unique<Area>("Hitbox"), {0, 0}, Shape2D::circle(7), 0, kWeapons);
            soft.push_back(with_shape(m, std::make_unique<SoftCollision>(), {0, 0}, Shape2D::circle(8), kSoft, kSoft));
            movers.push_back(m);
        }
        velocity.assign(movers.size(), Vector2{});
        PhysicsWorld::of(tree).step(kStep);
    }

    void step() {
        time += kStep;
        player->move_and_slide(Vector2{std::cos(time), std::sin(time * 0.7)} * 60.0);
        const Vector2 target = player->get_position();
        for (size_t i = 0; i < movers.size(); ++i) {
            // The arcade's chase: ease toward the player, drift apart from the first neighbour.
            KinematicBody* m = movers[i];
            Vector2& v = velocity[i];
            v = v.lerp((target - m->get_position()).normalized() * kSpeed, kStep * kAcceleration);
            if (soft[i]->is_colliding()) v += soft[i]->get_push_vector() * soft[i]->get_strength() * kStep;
            v = m->move_and_slide(v);
        }
        PhysicsWorld::of(tree).step(kStep);
    }
};

void BM_ArenaStep(benchmark::State& state) {
    Arena arena;
    // Let the crowd gather on the player first, so the step measured is the packed one.
    for (int i = 0; i < 300; ++i) arena.step();
    for (auto _ : state) arena.step();
    size_t overlaps = 0;
    for (SoftCollision* s : arena.soft) overlaps += s->get_overlapping_areas().size();
    state.counters["soft_overlaps_per_mover"] = static_cast<double>(overlaps) / kMovers;
}
BENCHMARK(BM_ArenaStep)->Unit(benchmark::kMillisecond);

void BM_WorldStepOnly(benchmark::State& state) {
    Arena arena;
    for (int i = 0; i < 300; ++i) arena.step();
    PhysicsWorld& world = PhysicsWorld::of(arena.tree);
    for (auto _ : state) world.step(kStep);
}
BENCHMARK(BM_WorldStepOnly)->Unit(benchmark::kMillisecond);

constexpr int kIslandCells = 120;
constexpr double kIslandRadius = 50.0;  // cells
constexpr int kWorldObjects = 400;
constexpr int kAnimals = 30;
constexpr uint32_t kInteraction = 1u << 9;

struct Island {
    SceneTree tree;
    Node2D* level = nullptr;
    KinematicBody* player = nullptr;
    std::vector<KinematicBody*> animals;
    std::vector<Vector2> heading;
    double time = 0.0;

    Island() {
        level = tree.get_root()->add_child(std::make_unique<Node2D>("Level"));
        auto set = std::make_shared<TileSet>();
        set->create_tile(0, Texture::create(16, 16), Rect2(0, 0, 16, 16));
        set->set_collision(0, {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}});
        auto* water = level->add_child(std::make_unique<TileMap>("Water"));
        water->set_tileset(set);
        water->add_to_group("OceanSurface");
        const double c = kIslandCells / 2.0;
        for (int y = 0; y < kIslandCells; ++y) {
            for (int x = 0; x < kIslandCells; ++x) {
                if (std::hypot(x - c, y - c) > kIslandRadius) water->set_cell(x, y, 0);
            }
        }
        const Vector2 centre{c * 16.0, c * 16.0};
        for (int i = 0; i < kWorldObjects; ++i) {
            // A sunflower spiral spreads the objects evenly over the island.
            const double r = std::sqrt((i + 0.5) / kWorldObjects) * (kIslandRadius - 2.0) * 16.0;
            const Vector2 at = centre + Vector2::from_angle(i * 2.39996) * r;
            auto* object = with_shape(level, std::make_unique<StaticBody>("Tree"), at, Shape2D::rectangle({6, 4}),
                                      kWorld, 0);
            with_shape(object, std::make_unique<Area>("InteractionArea"), {0, 0}, Shape2D::circle(12), 0,
                       kWorld | kInteraction);
        }
        player = with_shape(level, std::make_unique<KinematicBody>("Player"), centre, Shape2D::capsule(4, 4), kWorld,
                            kWorld);
        with_shape(player, std::make_unique<Area>("InteractionArea"), {0, 0}, Shape2D::circle(10), kInteraction,
                   kInteraction);
        with_shape(player, std::make_unique<Area>("MonitoringArea"), {0, 0}, Shape2D::circle(8), 0, kWorld);
        for (int i = 0; i < kAnimals; ++i) {
            const Vector2 at = centre + Vector2::from_angle(i * 0.7) * (100.0 + 8.0 * i);
            auto* animal = with_shape(level, std::make_unique<KinematicBody>("Chicken"), at, Shape2D::circle(4), kWorld,
                                      kWorld);
            auto* ray = animal->add_child(std::make_unique<RayCast>("FacingChecker"));
            ray->set_enabled(true);
            animals.push_back(animal);
            heading.push_back(Vector2::from_angle(i * 1.3));
        }
        PhysicsWorld::of(tree).step(kStep);
    }

    void step() {
        time += kStep;
        player->move_and_slide(Vector2{std::cos(time * 0.3), std::sin(time * 0.2)} * 60.0);
        for (size_t i = 0; i < animals.size(); ++i) {
            KinematicBody* a = animals[i];
            auto* ray = static_cast<RayCast*>(a->get_child(1));
            if (ray->is_colliding()) heading[i] = heading[i].rotated(2.0);
            ray->set_cast_to(heading[i] * 12.0);
            a->move_and_slide(heading[i] * 20.0);
        }
        PhysicsWorld::of(tree).step(kStep);
    }
};

void BM_IslandStep(benchmark::State& state) {
    Island island;
    for (int i = 0; i < 60; ++i) island.step();
    for (auto _ : state) island.step();
}
BENCHMARK(BM_IslandStep)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
