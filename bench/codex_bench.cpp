// What the codex book costs as a player uses it: opening it (every record page read anew from a
// played save, the notes rebuilt, the pop-in's first frame laid out) and switching the help page
// to another topic (the old content released, the new one made in the book's layout and laid
// out). The target is under 2 ms each.
#include <benchmark/benchmark.h>

#include <memory>

#include "Level/DayCycle.h"
#include "Level/Storyline.h"
#include "UI/BookMenu.h"
#include "UI/BookMenuTabs.h"
#include "UI/CodexHelpStickers.h"
#include "UI/CodexMenu.h"
#include "UI/Settings.h"
#include "Utils/GameActions.h"
#include "Utils/GameUtils.h"
#include "Weather/Weather.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Timer.h"
#include "engine/gui/Gui.h"
#include "engine/gui/TextureButton.h"
#include "GameBoot.h"

namespace {

using namespace qm;

struct Book {
    SceneTree tree;
    CodexMenu* codex = nullptr;
    Book() {
        declare_project_settings();
        Gui::install();
        add_game_actions();
        Storyline::register_scene();
        tree.add_singleton_as<GameUtils>(std::make_unique<GameUtils>())->pause_disabled = false;
        tree.add_singleton_as<Settings>(std::make_unique<Settings>());
        tree.add_singleton_as<DayCycle>(std::make_unique<DayCycle>())->days_passed = 40;
        tree.add_singleton_as<Weather>(std::make_unique<Weather>())->forecast = {1, 0, 4, 5};
        auto* story = dynamic_cast<Storyline*>(tree.add_singleton(SceneRegistry::instance(Storyline::kSceneName)));
        story->set_shippings_done(128);
        story->set_money_earned(48250);
        for (const char* event : {"first_rainy_day", "first_foggy_day", "first_starfall"}) story->pass_event(event);
        story->crafting_learned = true;
        codex = tree.add_singleton_as<CodexMenu>(std::make_unique<CodexMenu>());
        tree.step(0.02);
    }
};

void BM_OpenTheBook(benchmark::State& state) {
    Book book;
    for (auto _ : state) {
        book.codex->show();
        book.tree.step(1.0 / 60.0);
        benchmark::DoNotOptimize(book.codex->book()->get_combined_minimum_size());
        state.PauseTiming();
        book.codex->get_cooldown_timer()->stop();
        book.codex->hide();
        book.codex->get_cooldown_timer()->stop();
        book.tree.step(0.4);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenTheBook)->Unit(benchmark::kMillisecond);

void BM_SwitchAHelpTopic(benchmark::State& state) {
    Book book;
    book.codex->show();
    book.tree.step(0.4);
    book.codex->book()->tabs()->set_active_tab(1);
    book.tree.step(0.4);
    int n = 0;
    for (auto _ : state) {
        book.codex->stickers()->sticker(n++ % 9)->grab_focus();
        book.tree.step(1.0 / 60.0);
        benchmark::DoNotOptimize(book.codex->book()->get_combined_minimum_size());
    }
}
BENCHMARK(BM_SwitchAHelpTopic)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
