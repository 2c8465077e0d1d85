// The save format side by side with the reference engine, on the workload it was measured
// with: 20,000 named 2D nodes in the group "Persist" under one parent; ten calls of a method
// on every member; every member's record ("filename", "parent", "path", "global_position" as
// text, "counter", "meta_a") written as one JSON line with "version" 0.2; that line parsed
// back. Prints the median of several runs of each step next to the reference engine's figure
// and our target (reading 5 times and writing 20 times faster than the reference).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Node2D.h"
#include "engine/core/SceneTree.h"
#include "engine/core/ValueText.h"

namespace {

constexpr int kNodes = 20000;
constexpr int kCalls = 10;
constexpr int kRuns = 15;
constexpr size_t kRecordKeys = 6;
constexpr double kVersion = 0.2;
const std::string kGroup = "Persist";

// One saved node, made by code as the reference makes it (so its "filename" is empty): a
// place in the world and a counter its method moves on.
class PersistNode : public qm::Node2D {
public:
    explicit PersistNode(int index) : qm::Node2D("Node" + std::to_string(index)), meta_a_(index) {
        set_position(qm::Vector2((index % 200) * 16.0, (index / 200) * 16.0));
        add_to_group(kGroup);
    }
    void bump() { ++counter_; }
    qm::Value persist_save() const {
        qm::Value record = qm::Json::object(kRecordKeys);
        record["filename"] = get_scene_file();
        record["parent"] = get_parent()->get_path();
        record["path"] = get_path();
        record["global_position"] = qm::ValueText::from_vector2(get_global_position());
        record["counter"] = counter_;
        record["meta_a"] = meta_a_;
        return record;
    }

private:
    int counter_ = 0;
    int meta_a_;
};

struct Figures {
    double create_and_add = 0.0;
    double ten_calls = 0.0;
    double write_line = 0.0;
    double parse_line = 0.0;
    size_t bytes = 0;
    size_t records_read = 0;
};

double ms_since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

Figures run_once() {
    Figures f;
    qm::SceneTree tree;
    qm::Node* holder = tree.set_current_scene(std::make_unique<qm::Node2D>("Main"))
                           ->add_child(std::make_unique<qm::Node2D>("Holder"));

    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kNodes; ++i) holder->add_child(std::make_unique<PersistNode>(i));
    f.create_and_add = ms_since(start);

    tree.call_group(kGroup, [](qm::Node*) {});  // the group takes its tree order once
    start = std::chrono::steady_clock::now();
    for (int c = 0; c < kCalls; ++c) {
        tree.call_group(kGroup, [](qm::Node* n) { static_cast<PersistNode*>(n)->bump(); });
    }
    f.ten_calls = ms_since(start);

    start = std::chrono::steady_clock::now();
    const std::vector<qm::Node*> members = tree.get_nodes_in_group(kGroup);
    qm::Value records = qm::Json::array(members.size());
    for (qm::Node* n : members) records.push_back(static_cast<PersistNode*>(n)->persist_save());
    qm::Value document = qm::Json::object(2);
    document["nodes"] = std::move(records);
    document["version"] = kVersion;
    std::string line;
    qm::Json::append(line, document);
    f.write_line = ms_since(start);
    f.bytes = line.size();

    start = std::chrono::steady_clock::now();
    const std::optional<qm::Value> back = qm::Json::parse(line);
    f.parse_line = ms_since(start);
    if (back && back->contains("nodes")) f.records_read = (*back)["nodes"].size();
    return f;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main() {
    std::vector<double> create, calls, write, parse;
    Figures last;
    for (int r = 0; r < kRuns; ++r) {
        last = run_once();
        create.push_back(last.create_and_add);
        calls.push_back(last.ten_calls);
        write.push_back(last.write_line);
        parse.push_back(last.parse_line);
    }
    std::printf("%d nodes, one JSON line of %zu bytes, %zu records read back; median of %d runs\n", kNodes,
                last.bytes, last.records_read, kRuns);
    std::printf("%-34s %12s %10s %10s\n", "step", "reference", "target", "ours");
    const auto row = [](const char* step, double reference, double target, double ours) {
        std::printf("%-34s %9.1f ms %7.1f ms %7.2f ms\n", step, reference, target, ours);
    };
    row("create and add the 20,000 nodes", 1575.0, 30.0, median(create));
    row("ten calls on every member", 26.4, 1.3, median(calls));
    row("the records as one JSON line", 260.0, 13.0, median(write));
    row("parsing the line back", 92.0, 18.0, median(parse));
    return last.records_read == static_cast<size_t>(kNodes) ? 0 : 1;
}
