#pragma once
#include <compare>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

namespace qm {

// The dictionary behind every value: keys kept in the order they were inserted, as saves and
// the content database rely on. Small dictionaries (a save record, a settings entry) are
// searched in place, which is fastest for a handful of keys; past `kIndexFrom` keys a hash
// index of positions stands beside the order, so a file of one object with a hundred
// thousand keys reads in time that grows with its size, not with its square.
// Shaped as the JSON library asks of its object type; keys are text.
template <class Key, class T, class IgnoredLess = std::less<Key>,
          class Allocator = std::allocator<std::pair<const Key, T>>>
class OrderedObject : private std::vector<std::pair<const Key, T>, Allocator> {
    using Container = std::vector<std::pair<const Key, T>, Allocator>;

public:
    using key_type = Key;
    using mapped_type = T;
    using value_type = typename Container::value_type;
    using size_type = typename Container::size_type;
    using difference_type = typename Container::difference_type;
    using allocator_type = Allocator;
    using reference = typename Container::reference;
    using const_reference = typename Container::const_reference;
    using pointer = typename Container::pointer;
    using const_pointer = typename Container::const_pointer;
    using iterator = typename Container::iterator;
    using const_iterator = typename Container::const_iterator;
    using reverse_iterator = typename Container::reverse_iterator;
    using const_reverse_iterator = typename Container::const_reverse_iterator;
    using key_compare = std::equal_to<>;

    // Dictionaries with more keys than this carry the index.
    static constexpr size_type kIndexFrom = 16;

    OrderedObject() noexcept(noexcept(Container())) = default;
    explicit OrderedObject(const Allocator& alloc) noexcept : Container(alloc) {}
    template <class It>
    OrderedObject(It first, It last, const Allocator& alloc = Allocator()) : Container(first, last, alloc) {
        rebuild_index();
    }
    OrderedObject(std::initializer_list<value_type> init, const Allocator& alloc = Allocator())
        : Container(init, alloc) {
        rebuild_index();
    }
    OrderedObject(const OrderedObject& other) : Container(other.as_list()), slots_(copy_of(other.slots_)) {}
    OrderedObject(OrderedObject&& other) noexcept = default;
    OrderedObject& operator=(const OrderedObject& other) {
        if (this != &other) {
            as_list() = other.as_list();
            slots_ = copy_of(other.slots_);
        }
        return *this;
    }
    OrderedObject& operator=(OrderedObject&& other) noexcept = default;

    using Container::back;
    using Container::begin;
    using Container::capacity;
    using Container::cbegin;
    using Container::cend;
    using Container::crbegin;
    using Container::crend;
    using Container::empty;
    using Container::end;
    using Container::front;
    using Container::get_allocator;
    using Container::max_size;
    using Container::rbegin;
    using Container::rend;
    using Container::reserve;
    using Container::size;

    void clear() noexcept {
        Container::clear();
        slots_.reset();
    }

    // Inserts `key` with `value` at the end unless it is there; either way, where it stands.
    template <class K>
    std::pair<iterator, bool> emplace(K&& key, T&& value) {
        const size_type at = position_of(key);
        if (at != npos) return {begin() + static_cast<difference_type>(at), false};
        Container::emplace_back(std::forward<K>(key), std::move(value));
        note_appended();
        return {std::prev(end()), true};
    }

    T& operator[](const key_type& key) { return emplace(key, T{}).first->second; }
    template <class K>
    T& operator[](K&& key) {
        return emplace(std::forward<K>(key), T{}).first->second;
    }
    const T& operator[](const key_type& key) const { return at(key); }
    template <class K>
    const T& operator[](K&& key) const {
        return at(key);
    }

    template <class K>
    T& at(const K& key) {
        const size_type i = position_of(key);
        if (i == npos) throw std::out_of_range("key not found");
        return as_list()[i].second;
    }
    template <class K>
    const T& at(const K& key) const {
        const size_type i = position_of(key);
        if (i == npos) throw std::out_of_range("key not found");
        return as_list()[i].second;
    }

    template <class K>
    iterator find(const K& key) {
        const size_type i = position_of(key);
        return i == npos ? end() : begin() + static_cast<difference_type>(i);
    }
    template <class K>
    const_iterator find(const K& key) const {
        const size_type i = position_of(key);
        return i == npos ? end() : begin() + static_cast<difference_type>(i);
    }
    template <class K>
    size_type count(const K& key) const {
        return position_of(key) == npos ? 0 : 1;
    }

    template <class K>
    size_type erase(const K& key) {
        const iterator it = find(key);
        if (it == end()) return 0;
        erase(it);
        return 1;
    }
    iterator erase(iterator pos) { return erase(pos, std::next(pos)); }
    iterator erase(iterator first, iterator last) {
        if (first == last) return first;
        const difference_type removed = std::distance(first, last);
        const difference_type offset = std::distance(begin(), first);
        // Keys are const, so the later entries are built again in the freed places.
        for (iterator it = first; std::next(it, removed) != end(); ++it) {
            it->~value_type();
            new (&*it) value_type{std::move(*std::next(it, removed))};
        }
        Container::resize(size() - static_cast<size_type>(removed));
        rebuild_index();
        return begin() + offset;
    }

    std::pair<iterator, bool> insert(value_type&& entry) { return emplace(entry.first, std::move(entry.second)); }
    std::pair<iterator, bool> insert(const value_type& entry) {
        const size_type at = position_of(entry.first);
        if (at != npos) return {begin() + static_cast<difference_type>(at), false};
        Container::push_back(entry);
        note_appended();
        return {std::prev(end()), true};
    }
    template <class It, class = std::enable_if_t<std::is_convertible_v<
                            typename std::iterator_traits<It>::iterator_category, std::input_iterator_tag>>>
    void insert(It first, It last) {
        for (It it = first; it != last; ++it) insert(*it);
    }

    friend bool operator==(const OrderedObject& a, const OrderedObject& b) { return a.as_list() == b.as_list(); }
    friend auto operator<=>(const OrderedObject& a, const OrderedObject& b) { return a.as_list() <=> b.as_list(); }
    friend bool operator<(const OrderedObject& a, const OrderedObject& b) { return a.as_list() < b.as_list(); }

private:
    static constexpr size_type npos = static_cast<size_type>(-1);
    static constexpr uint32_t kEmpty = 0;

    using Slots = std::vector<uint32_t>;

    static std::unique_ptr<Slots> copy_of(const std::unique_ptr<Slots>& slots) {
        return slots ? std::make_unique<Slots>(*slots) : nullptr;
    }

    Container& as_list() { return *this; }
    const Container& as_list() const { return *this; }

    static size_t hash_of(std::string_view key) { return std::hash<std::string_view>{}(key); }

    // The first entry holding `key`, or npos.
    template <class K>
    size_type position_of(const K& key) const {
        const Container& list = as_list();
        if (!slots_) {
            for (size_type i = 0; i < list.size(); ++i) {
                if (list[i].first == key) return i;
            }
            return npos;
        }
        const Slots& slots = *slots_;
        const size_t mask = slots.size() - 1;
        for (size_t s = hash_of(std::string_view(key)) & mask;; s = (s + 1) & mask) {
            const uint32_t slot = slots[s];
            if (slot == kEmpty) return npos;
            if (list[slot - 1].first == key) return slot - 1;
        }
    }

    // Places the entry at `position` in the index; the table has room.
    void index_entry(size_type position) {
        Slots& slots = *slots_;
        const size_t mask = slots.size() - 1;
        size_t s = hash_of(std::string_view(as_list()[position].first)) & mask;
        while (slots[s] != kEmpty) s = (s + 1) & mask;
        slots[s] = static_cast<uint32_t>(position + 1);
    }

    // The last entry is new: it joins the index, which grows at half full.
    void note_appended() {
        if (!slots_) {
            if (size() > kIndexFrom) rebuild_index();
            return;
        }
        if (size() * 2 > slots_->size()) {
            rebuild_index();
        } else {
            index_entry(size() - 1);
        }
    }

    // The index made again from the order: after an erase, or once the dictionary is large.
    // A key held twice (a list given whole) is found at its first place, as without the index.
    void rebuild_index() {
        slots_.reset();
        if (size() <= kIndexFrom) return;
        size_t capacity = 64;
        while (capacity < size() * 4) capacity *= 2;
        slots_ = std::make_unique<Slots>(capacity, kEmpty);
        const Container& list = as_list();
        for (size_type i = 0; i < list.size(); ++i) {
            if (position_of(list[i].first) == npos) index_entry(i);
        }
    }

    // Positions plus one of the entries, by hash with linear probing; none at kIndexFrom keys
    // or fewer, so a small dictionary costs one pointer more than its list.
    std::unique_ptr<Slots> slots_;
};

}  // namespace qm
