#include "engine/core/JsonReader.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/core/JsonEvents.h"

namespace qm {

namespace json_text {

int simple_escape(char letter) {
    switch (letter) {
        case '"': return '"';
        case '\\': return '\\';
        case '/': return '/';
        case 'b': return '\b';
        case 'f': return '\f';
        case 'n': return '\n';
        case 'r': return '\r';
        case 't': return '\t';
        default: return -1;
    }
}

bool tiny(const char* digits, const char* end) {
    long long magnitude = 0;  // digits before the point, less the zeros after it before the first non-zero
    bool leading = true;
    bool fraction = false;
    const char* p = digits;
    for (; p != end && *p != 'e' && *p != 'E'; ++p) {
        if (*p == '.') {
            fraction = true;
        } else if (leading && *p == '0') {
            if (fraction) --magnitude;
        } else {
            leading = false;
            if (!fraction) ++magnitude;
        }
    }
    long long exponent = 0;
    if (p != end) {
        ++p;
        const bool below = *p == '-';
        if (*p == '-' || *p == '+') ++p;
        constexpr long long kSaturated = 1'000'000'000;
        for (; p != end; ++p) exponent = std::min(kSaturated, exponent * 10 + (*p - '0'));
        if (below) exponent = -exponent;
    }
    return magnitude + exponent <= 0;
}

}  // namespace json_text

namespace {

// Builds the values of the events. The elements of the containers being read wait on two
// stacks, innermost last; each container is made at its end with its exact size, so no
// entry is moved twice.
class ValueBuilder {
public:
    using Integer = Value::number_integer_t;
    using Unsigned = Value::number_unsigned_t;
    using Real = Value::number_float_t;

    bool null() { return done(Value()); }
    bool boolean(bool v) { return done(Value(v)); }
    // Every number is a real.
    bool number_integer(Integer v) { return done(Value(static_cast<double>(v))); }
    bool number_unsigned(Unsigned v) { return done(Value(static_cast<double>(v))); }
    bool number_float(Real v, const std::string& /*text*/) { return done(Value(v)); }
    bool string(std::string& v) { return done(Value(std::move(v))); }
    bool key(std::string& k) {
        keys_.push_back(std::move(k));
        return true;
    }
    bool start_object(size_t /*elements*/) { return open(true); }
    bool start_array(size_t /*elements*/) { return open(false); }
    bool end_object() {
        const Open at = open_.back();
        open_.pop_back();
        Value object = Value::object();
        auto& entries = object.get_ref<Value::object_t&>();
        entries.reserve(keys_.size() - at.first_key);
        for (size_t i = at.first_key, v = at.first_value; i < keys_.size(); ++i, ++v) {
            // A repeated key keeps its first place and takes the last value, as the library does.
            auto [entry, added] = entries.emplace(std::move(keys_[i]), std::move(values_[v]));
            if (!added) entry->second = std::move(values_[v]);
        }
        keys_.resize(at.first_key);
        values_.resize(at.first_value);
        return done(std::move(object));
    }
    bool end_array() {
        const Open at = open_.back();
        open_.pop_back();
        Value list = Value::array();
        auto& items = list.get_ref<Value::array_t&>();
        items.reserve(values_.size() - at.first_value);
        for (size_t v = at.first_value; v < values_.size(); ++v) items.push_back(std::move(values_[v]));
        values_.resize(at.first_value);
        return done(std::move(list));
    }

    Value take_result() { return std::move(values_.back()); }

private:
    struct Open {
        size_t first_value;
        size_t first_key;
    };

    bool open(bool /*object*/) {
        open_.push_back({values_.size(), keys_.size()});
        return true;
    }
    bool done(Value v) {
        values_.push_back(std::move(v));
        return true;
    }

    std::vector<Value> values_;
    std::vector<std::string> keys_;
    std::vector<Open> open_;
};

}  // namespace

std::optional<Value> JsonReader::read(std::string_view text, int max_depth) {
    ValueBuilder builder;
    if (JsonEvents<ValueBuilder>::read(text, max_depth, builder) != JsonEvents<ValueBuilder>::Outcome::Read) {
        return std::nullopt;
    }
    return builder.take_result();
}

}  // namespace qm
