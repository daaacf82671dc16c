/*
 * Links entity fields to record fields for live propagation, filling, comparison and recall.
 * Binding attaches a writer to the entity's signal or Property. Recall runs the other way under a
 * RecallContext: in scope the record's value goes to the entity, out of scope the entity's value
 * goes into the record. The Detail templates do this work, while the entry structs hold the
 * accessors and choose the scope test. The recall steps here return nothing, so none of them ends
 * a recall early.
 */
#pragma once

// Field-table entries: one per bound field of an entity type. The kind of an entry fixes
// how its field is propagated, how it fills a new record and how it is recalled.

#include "recall/mapping/DataChangedMapping.h"
#include "recall/mapping/IDataChangedMapping.h"
#include "recall/mapping/MappingData.h"
#include "recall/mapping/PropertyChangedMapping.h"
#include "recall/mapping/RecordValue.h"
#include "recall/snapshots/RecallContext.h"
#include "recall/snapshots/ScopedCrossfadePropertyValueCopyStep.h"

#include "model/property/Property.h"

#include <QObject>

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace Orvenna::Core {

namespace Detail {

template <typename Data> using FieldMappings = std::vector<std::shared_ptr<IDataChangedMapping<Data>>>;

// Taken from what value() returns, with reference and const removed, so that a local of this type
// can be filled during recall.
template <typename Entity, typename Member>
using PropertyValue = std::decay_t<decltype((std::declval<Entity &>().*std::declval<Member>()).value())>;

// Writes a live value into the record, under the binding's lock.
template <typename Data, typename RecordSetter, typename T>
void storeLive(const GuardedRecord<Data> &record, RecordSetter recordSetter, const T &live)
{
    // Converted before the access begins, so only the record setter runs under the lock.
    const auto stored = convertValue<SetterValue<RecordSetter>>(live);
    record.access([&](Data &data) { std::invoke(recordSetter, data, stored); });
}

// Reads the stored value as the entity's type; an unrecallable one is replaced in the record
// by the live value. The entity is called without the binding's lock.
template <typename T, typename Entity, typename Data, typename RecordSetter, typename RecordGetter,
          typename Live>
bool readRecallable(const GuardedRecord<Data> &record, Entity *entity, RecordSetter recordSetter,
                    RecordGetter recordGetter, const char *field, const Live &live, T &value)
{
    // The lambda returns a copy, so the checks below can work on it after the access has ended.
    const auto stored = record.access([&](Data &data) { return std::invoke(recordGetter, data); });
    if (recallableValue(stored, value))
        return true;
    using Stored = decltype(stored);
    // Only numbers and enums can be cast for the warning; other types are replaced without one. A
    // fraction is cut off in the message: 2.7 is passed as 2.
    if constexpr (std::is_arithmetic_v<Stored> || std::is_enum_v<Stored>)
        warnNotRecallable(entity, field, static_cast<long long>(stored));
    // live() is evaluated before storeLive enters the record, which keeps the getter outside the
    // lock. The false answer tells the caller to leave the entity as it is.
    storeLive(record, recordSetter, live());
    return false;
}

// The mapping is shared between the binding's list and the connection, and lives as long as either
// holds it.
template <typename Entity, typename Data, typename Signal, typename Getter, typename RecordSetter>
void bindFunction(Entity *entity, Signal signal, Getter getter, RecordSetter recordSetter,
                  const std::shared_ptr<MappingData<Data>> &data, FieldMappings<Data> &mappings)
{
    auto mapping = std::make_shared<DataChangedMapping<Entity, Data, Getter, RecordSetter>>(
        entity, getter, recordSetter, data);
    // With the entity as context the connection ends when the entity is destroyed, so the
    // mapping's raw pointer is not used after that. Being direct, the slot writes the record
    // before the emit returns, on the emitting thread.
    QObject::connect(
        entity, signal, entity, [mapping] { mapping->dataChanged(); }, Qt::DirectConnection);
    mappings.push_back(std::move(mapping));
}

template <typename Entity, typename Data, typename Member, typename RecordSetter>
void bindProperty(Entity *entity, Member property, RecordSetter recordSetter,
                  const std::shared_ptr<MappingData<Data>> &data)
{
    using T = PropertyValue<Entity, Member>;
    (entity->*property)
        .addObserver(new PropertyChangedMapping<Entity, Data, RecordSetter, T>(entity, recordSetter, data));
}

// Has three outcomes. With a live 3 and a stored 7, out of scope the record becomes 3 and the
// entity is untouched; in scope the setter receives 7; in scope but not recallable, the record
// becomes 3 and the setter is not called.
template <typename Entity, typename Data, typename Setter, typename Getter, typename RecordSetter,
          typename RecordGetter>
void recallFunction(bool inScope, const GuardedRecord<Data> &record, Entity *entity, Setter setter,
                    Getter getter, RecordSetter recordSetter, RecordGetter recordGetter, const char *field)
{
    const auto live = [&] { return std::invoke(getter, *entity); };
    if (!inScope) {
        storeLive(record, recordSetter, live());
        return;
    }
    // Typed after the getter's result, not the setter's parameter, so that is the type the stored
    // value must fit.
    std::decay_t<decltype(live())> value{};
    if (readRecallable(record, entity, recordSetter, recordGetter, field, live, value))
        std::invoke(setter, *entity, value);
}

// Has the same outcomes as recallFunction, but sets through the Property, passing force on and
// marking the change with the loaded origin.
template <typename Entity, typename Data, typename Member, typename RecordSetter, typename RecordGetter>
void recallProperty(bool inScope, bool force, const GuardedRecord<Data> &record, Entity *entity,
                    Member property, RecordSetter recordSetter, RecordGetter recordGetter, const char *field)
{
    auto &held = entity->*property;
    const auto live = [&] { return held.value(); };
    if (!inScope) {
        storeLive(record, recordSetter, live());
        return;
    }
    PropertyValue<Entity, Member> value{};
    if (readRecallable(record, entity, recordSetter, recordGetter, field, live, value))
        held.set(value, force, Common::LoadedOrigin);
}

// On a full recall the || skips the predicate, so one that changes the entity does not do so then,
// and the snapshot id is not used.
template <typename Predicate, typename Entity, typename ScopeManager>
bool asked(const RecallContext<ScopeManager> &context, Predicate predicate, Entity *entity)
{
    return context.all || std::invoke(predicate, *context.scopeManager, entity, context.snapshotId);
}

} // namespace Detail

// A getter/setter field recalled under the copier's top-level predicate.
template <typename Signal, typename Setter, typename Getter, typename RecordSetter, typename RecordGetter>
struct LoaderFunctionMapping
{
    LoaderFunctionMapping(Signal changeSignal, Setter setter, Getter getter, RecordSetter recordSetter,
                          RecordGetter recordGetter, const char *field)
        : changeSignal(changeSignal), setter(setter), getter(getter), recordSetter(recordSetter),
          recordGetter(recordGetter), field(field)
    {}

    template <typename Entity, typename Data>
    void bind(Entity *entity, const std::shared_ptr<MappingData<Data>> &data,
              Detail::FieldMappings<Data> &mappings) const
    {
        Detail::bindFunction(entity, changeSignal, getter, recordSetter, data, mappings);
    }
    // Writes to a plain reference, without the guard that recall uses, so the caller must see that
    // nobody else uses the record meanwhile.
    template <typename Entity, typename Data> void fill(Entity *entity, Data &record) const
    {
        std::invoke(recordSetter, record,
                    convertValue<SetterValue<RecordSetter>>(std::invoke(getter, *entity)));
    }
    // Asks no predicate itself; the copier's single answer serves all entries of this kind.
    template <typename Entity, typename Data, typename ScopeManager>
    void recall(const GuardedRecord<Data> &record, Entity *entity,
                const RecallContext<ScopeManager> &context) const
    {
        recallWhen(context.all || context.topLevelInScope, record, entity);
    }
    // Compares what the record getter returns, without conversion or tolerance, so floats that
    // differ only slightly count as different.
    template <typename Data> bool storesSame(const Data &first, const Data &second) const
    {
        return std::invoke(recordGetter, first) == std::invoke(recordGetter, second);
    }

    Signal changeSignal;
    Setter setter;
    Getter getter;
    RecordSetter recordSetter;
    RecordGetter recordGetter;
    // Used only to name the field in the warning about an unrecallable value. The pointer is
    // borrowed, so the text must outlive the entry, as a string literal does.
    const char *field;

protected:
    // Shared with ScopedLoaderFunctionMapping, which differs only in how it works out inScope.
    template <typename Entity, typename Data>
    void recallWhen(bool inScope, const GuardedRecord<Data> &record, Entity *entity) const
    {
        Detail::recallFunction(inScope, record, entity, setter, getter, recordSetter, recordGetter, field);
    }
};

// A getter/setter field with its own recall-scope predicate.
template <typename Predicate, typename Signal, typename Setter, typename Getter, typename RecordSetter,
          typename RecordGetter>
struct ScopedLoaderFunctionMapping : LoaderFunctionMapping<Signal, Setter, Getter, RecordSetter, RecordGetter>
{
    ScopedLoaderFunctionMapping(Predicate predicate, Signal changeSignal, Setter setter, Getter getter,
                                RecordSetter recordSetter, RecordGetter recordGetter, const char *field)
        : LoaderFunctionMapping<Signal, Setter, Getter, RecordSetter, RecordGetter>(
              changeSignal, setter, getter, recordSetter, recordGetter, field),
          predicate(predicate)
    {}

    // Hides the base recall rather than overriding it; the copier's tuple keeps each entry's own
    // type, so the choice is made at compile time. The top-level answer is ignored, and this field
    // can be in scope when that one says no.
    template <typename Entity, typename Data, typename ScopeManager>
    void recall(const GuardedRecord<Data> &record, Entity *entity,
                const RecallContext<ScopeManager> &context) const
    {
        this->recallWhen(Detail::asked(context, predicate, entity), record, entity);
    }

    Predicate predicate;
};

// A field held in a Property, recalled by setting it with origin 5.
template <typename Predicate, typename Member, typename RecordSetter, typename RecordGetter>
struct LoaderPropertyMapping
{
    LoaderPropertyMapping(Predicate predicate, Member property, RecordSetter recordSetter,
                          RecordGetter recordGetter, const char *field)
        : predicate(predicate), property(property), recordSetter(recordSetter), recordGetter(recordGetter),
          field(field)
    {}

    // The list is unused, since the observer goes to the Property; the parameter stays so that the
    // factory can bind all entry kinds with the same call.
    template <typename Entity, typename Data>
    void bind(Entity *entity, const std::shared_ptr<MappingData<Data>> &data,
              Detail::FieldMappings<Data> &) const
    {
        Detail::bindProperty(entity, property, recordSetter, data);
    }
    template <typename Entity, typename Data> void fill(Entity *entity, Data &record) const
    {
        std::invoke(recordSetter, record,
                    convertValue<SetterValue<RecordSetter>>((entity->*property).value()));
    }
    template <typename Entity, typename Data, typename ScopeManager>
    void recall(const GuardedRecord<Data> &record, Entity *entity,
                const RecallContext<ScopeManager> &context) const
    {
        // context.all serves twice: inside asked it puts the field in scope, and as the force
        // argument it makes only a full recall set with force.
        Detail::recallProperty(Detail::asked(context, predicate, entity), context.all, record, entity,
                               property, recordSetter, recordGetter, field);
    }
    template <typename Data> bool storesSame(const Data &first, const Data &second) const
    {
        return std::invoke(recordGetter, first) == std::invoke(recordGetter, second);
    }

    Predicate predicate;
    // A pointer to member, so one entry serves all entities of the type.
    Member property;
    RecordSetter recordSetter;
    RecordGetter recordGetter;
    const char *field;
};

// The channel gain: a snapshot recall fades to the stored gain over the stored fade time;
// a recall of every field sets it at once.
template <typename Predicate, typename Member, typename RecordSetter, typename RecordGetter,
          typename FadeTimeGetter>
struct LoaderCrossfadePropertyMapping : LoaderPropertyMapping<Predicate, Member, RecordSetter, RecordGetter>
{
    LoaderCrossfadePropertyMapping(Predicate predicate, Member property, RecordSetter recordSetter,
                                   RecordGetter recordGetter, FadeTimeGetter fadeTimeGetter,
                                   const char *field)
        : LoaderPropertyMapping<Predicate, Member, RecordSetter, RecordGetter>(
              predicate, property, recordSetter, recordGetter, field),
          fadeTimeGetter(fadeTimeGetter)
    {}

    // Replaces only the recall; bind, fill and storesSame are inherited, so outside a recall the
    // gain behaves like any other Property field.
    template <typename Entity, typename Data, typename ScopeManager>
    void recall(const GuardedRecord<Data> &record, Entity *entity,
                const RecallContext<ScopeManager> &context) const
    {
        // The this-> is needed because the base depends on the template parameters, and a bare
        // name would not be looked up there.
        auto &gain = entity->*(this->property);
        // A full recall asks no predicate and reads no fade time. The gain is set after the access
        // has ended, so the Property is not called under the record's lock.
        if (context.all) {
            const float stored =
                record.access([this](Data &data) { return std::invoke(this->recordGetter, data); });
            gain.set(stored, true, Common::LoadedOrigin);
            return;
        }
        // Out of scope no fade is started; the record takes the present gain, as in
        // recallProperty.
        if (!Detail::asked(context, this->predicate, entity)) {
            Detail::storeLive(record, this->recordSetter, gain.value());
            return;
        }
        float stored = 0.0f;
        qint64 fadeTime = 0;
        // Both values are read in one access, so the gain and its fade time belong to the same
        // state of the record.
        record.access([&](Data &data) {
            stored = std::invoke(this->recordGetter, data);
            fadeTime = convertValue<qint64>(std::invoke(fadeTimeGetter, data));
        });
        ScopedCrossfadePropertyValueCopyStep::startCrossfade(gain, stored, fadeTime, context);
    }

    // This entry neither propagates nor compares the fade time, so a fade time that must follow
    // the entity needs an entry of its own.
    FadeTimeGetter fadeTimeGetter;
};

} // namespace Orvenna::Core
