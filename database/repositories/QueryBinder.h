#pragma once

#include "IQueryBinder.h"

#include <tuple>

namespace Orvenna {
namespace Database {

template <typename SqlData, typename... Bindings> class QueryBinder : public IQueryBinder<SqlData>
{
public:
    explicit QueryBinder(std::tuple<Bindings...> bindings) : m_bindings(std::move(bindings)) {}

    SqLiteBindings bind(const SqlData &record) const override
    {
        SqLiteBindings bindings(record.id(), parameterCount());
        std::apply([&](const Bindings &...each) { (each.bind(bindings, record), ...); }, m_bindings);
        return bindings;
    }

    std::size_t parameterCount() const override { return (std::size_t{0} + ... + Bindings::parameterCount); }

private:
    std::tuple<Bindings...> m_bindings;
};

} // namespace Database
} // namespace Orvenna
