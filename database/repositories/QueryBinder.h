#pragma once

#include "database/repositories/IQueryBinder.h"

#include <memory>
#include <tuple>

namespace Orvenna {
namespace Database {

// Every bindings object it makes shares one list of the parameter names, so the values are
// bound without a name each and a statement resolves the list once.
template <typename SqlData, typename... Bindings> class QueryBinder : public IQueryBinder<SqlData>
{
public:
    explicit QueryBinder(std::tuple<Bindings...> bindings)
        : m_bindings(std::move(bindings)), m_names(namesOf(m_bindings))
    {}

    SqLiteBindings bind(const SqlData &record) const override
    {
        SqLiteBindings bindings(record.id(), m_names);
        std::apply([&](const Bindings &...each) { (each.bind(bindings, record), ...); }, m_bindings);
        return bindings;
    }

    std::size_t parameterCount() const override { return (std::size_t{0} + ... + Bindings::parameterCount); }

private:
    static std::shared_ptr<const SqLiteBindings::Names> namesOf(const std::tuple<Bindings...> &bindings)
    {
        auto names = std::make_shared<SqLiteBindings::Names>();
        std::apply([&](const Bindings &...each) { (each.addNames(*names), ...); }, bindings);
        return names;
    }

    std::tuple<Bindings...> m_bindings;
    std::shared_ptr<const SqLiteBindings::Names> m_names;
};

} // namespace Database
} // namespace Orvenna
