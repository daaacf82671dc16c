/*
 * Lets a stored record be found from a live entity: both are hashed and compared through the same
 * key bindings. hashData() and hashEntity() share one private routine and differ only in which
 * side the key value is read from, so a pair that matches() accepts also has equal hashes.
 * DataItemWrapper relies on this when it is used as a lookup key. Between two records only the id
 * counts.
 */
#pragma once

#include "database/repositories/IObjectComparer.h"

#include <QtGlobal>

#include <cstdint>
#include <tuple>
#include <type_traits>

namespace Orvenna {
namespace Database {

namespace KeyHash {

template <typename T, bool = std::is_enum_v<T>> struct Integral
{
    using type = T;
};

// A separate specialisation, because std::underlying_type_t may only be formed for an enum.
template <typename T> struct Integral<T, true>
{
    using type = std::underlying_type_t<T>;
};

// 64-bit FNV-1a over the value's own width, low byte first.
template <typename T> std::uint64_t fnv1a(T value)
{
    using Unsigned = std::make_unsigned_t<typename Integral<T>::type>;
    const auto bits = static_cast<std::uint64_t>(static_cast<Unsigned>(value));
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    // The width is part of the hash: 5 as a 32-bit value feeds four bytes, as a 64-bit value
    // eight, and the results differ. Both sides must therefore supply the same type, which
    // KeyFunctionBinding::entityValue() ensures by its cast.
    for (std::size_t byte = 0; byte < sizeof(T); ++byte) {
        hash ^= (bits >> (8 * byte)) & 0xffU;
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

// Depends on the order of the calls, so keys (1, 2) and (2, 1) normally give different seeds.
// Overflow wraps, as the arithmetic is unsigned.
inline std::uint64_t combine(std::uint64_t seed, std::uint64_t hash)
{
    return seed ^ (hash + 0x9e3779b9ULL + (seed << 6) + (seed >> 2));
}

} // namespace KeyHash

// Only bindings that identify the entity take part; the snapshotId binding folds in the
// hash of 0, so records of every snapshot hash like their entity.
template <typename SqlData, typename Entity, typename... Keys>
class ObjectComparer : public IObjectComparer<SqlData, Entity>
{
public:
    explicit ObjectComparer(std::tuple<Keys...> keys) : m_keys(std::move(keys)) {}

    std::size_t hashEntity(const Entity &entity) const override
    {
        return hash([&entity](const auto &key) { return key.entityValue(entity); });
    }

    std::size_t hashData(const SqlData &record) const override
    {
        return hash([&record](const auto &key) { return key.recordValue(record); });
    }

    bool matches(const SqlData *record, const Entity *entity) const override
    {
        if (!record || !entity)
            return false;
        // Stops at the first key that differs; with no keys at all the result is true.
        return std::apply([&](const Keys &...keys) { return (keyMatches(keys, *record, *entity) && ...); },
                          m_keys);
    }

    bool equals(const SqlData &left, const SqlData &right) const override { return left.id() == right.id(); }

private:
    template <typename Key>
    static bool keyMatches(const Key &key, const SqlData &record, const Entity &entity)
    {
        // Decided at compile time, because a FunctionBinding has neither recordValue() nor
        // entityValue() to call.
        if constexpr (Key::identifiesEntity)
            return key.recordValue(record) == key.entityValue(entity);
        else
            return true;
    }

    template <typename ValueOf> std::size_t hash(const ValueOf &valueOf) const
    {
        std::uint64_t seed = 0;
        std::apply(
            [&](const Keys &...keys) {
                // The attribute covers an empty Keys pack, where the fold below never names this
                // lambda.
                [[maybe_unused]] const auto fold = [&](const auto &key) {
                    if constexpr (std::decay_t<decltype(key)>::identifiesEntity)
                        seed = KeyHash::combine(seed, KeyHash::fnv1a(valueOf(key)));
                };
                (fold(keys), ...);
            },
            m_keys);
        seed = KeyHash::combine(seed, KeyHash::fnv1a(quint64{0}));
        return static_cast<std::size_t>(seed);
    }

    std::tuple<Keys...> m_keys;
};

} // namespace Database
} // namespace Orvenna
