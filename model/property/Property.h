#pragma once

#include "model/property/IValueChangeObserver.h"
#include "model/property/PropertyLimits.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <type_traits>
#include <vector>

namespace Orvenna::Common {

constexpr ValueChangeOrigin DefaultsOrigin = 4;
constexpr ValueChangeOrigin LoadedOrigin = 5;

// Clamps to a limits type: upper bound first, then lower bound, so a NaN candidate ends at
// the lower bound.
template <typename T, typename Limits> T clampToLimits(const T &value)
{
    const T upper = value > Limits::maximum ? T(Limits::maximum) : value;
    return upper > Limits::minimum ? upper : T(Limits::minimum);
}

namespace Detail {

// NaN differs from everything, itself included.
template <typename T> bool differs(const T &a, const T &b)
{
    return !(a == b);
}

// Values read while a recall writes from another thread: atomic when the type
// allows it, else guarded by a lock.
template <typename T, bool Atomic = std::is_trivially_copyable_v<T>> class Storage
{
public:
    T load() const { return m_value.load(std::memory_order_acquire); }
    void store(const T &value) { m_value.store(value, std::memory_order_release); }

private:
    std::atomic<T> m_value{T{}};
};

template <typename T> class Storage<T, false>
{
public:
    T load() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_value;
    }
    void store(const T &value)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_value = value;
    }

private:
    mutable std::mutex m_mutex;
    T m_value{};
};

template <typename Limits, typename = void> struct IsGainLimits : std::false_type
{
};

template <typename Limits>
struct IsGainLimits<Limits, std::void_t<decltype(Limits::isGain)>> : std::bool_constant<Limits::isGain>
{
};

// Attaches are rare: the lists share a few locks, picked by address.
inline std::mutex &observerAttachMutex(const void *list)
{
    static std::mutex mutexes[16];
    return mutexes[(reinterpret_cast<std::uintptr_t>(list) >> 4) % 16];
}

// Owned observers in attach order. A notification walks the block it loads without a lock
// while another thread attaches: an attach fills the next free slot, or copies the list into
// a block twice as large, and the blocks a walk may still hold are kept until the list goes.
template <typename Observer> class ObserverList
{
public:
    ObserverList() = default;
    ObserverList(const ObserverList &) = delete;
    ObserverList &operator=(const ObserverList &) = delete;

    ~ObserverList()
    {
        Block *block = m_block.load(std::memory_order_acquire);
        if (!block)
            return;
        const std::size_t count = block->count.load(std::memory_order_acquire);
        for (std::size_t i = 0; i < count; ++i)
            delete block->observers[i];
        delete block;
    }

    void add(Observer *observer)
    {
        std::lock_guard<std::mutex> lock(observerAttachMutex(this));
        Block *block = m_block.load(std::memory_order_relaxed);
        const std::size_t count = block ? block->count.load(std::memory_order_relaxed) : 0;
        if (block && count < block->capacity) {
            block->observers[count] = observer;
            block->count.store(count + 1, std::memory_order_release);
            return;
        }
        auto *grown = new Block(count ? 2 * count : 2, block);
        for (std::size_t i = 0; i < count; ++i)
            grown->observers[i] = block->observers[i];
        grown->observers[count] = observer;
        grown->count.store(count + 1, std::memory_order_relaxed);
        m_block.store(grown, std::memory_order_release);
    }

    template <typename Call> void forEach(Call call) const
    {
        const Block *block = m_block.load(std::memory_order_acquire);
        if (!block)
            return;
        const std::size_t count = block->count.load(std::memory_order_acquire);
        for (std::size_t i = 0; i < count; ++i)
            call(block->observers[i]);
    }

private:
    struct Block
    {
        Block(std::size_t size, Block *retired)
            : capacity(size), observers(std::make_unique<Observer *[]>(size)), previous(retired)
        {}

        std::atomic<std::size_t> count{0};
        const std::size_t capacity;
        const std::unique_ptr<Observer *[]> observers;
        // The smaller block this one replaced, kept for walks that still hold it.
        const std::unique_ptr<Block> previous;
    };

    std::atomic<Block *> m_block{nullptr};
};

} // namespace Detail

template <typename T> class PropertyBase
{
public:
    PropertyBase() = default;
    PropertyBase(const PropertyBase &) = delete;
    PropertyBase &operator=(const PropertyBase &) = delete;

    virtual ~PropertyBase() = default;

    virtual void set(const T &value, bool force, ValueChangeOrigin origin) = 0;

    // Takes ownership; observers are told in attach order. Safe against a notification
    // running on another thread, which tells the observers attached before it began.
    void addObserver(IValueChangeObserver<T> *observer) { m_observers.add(observer); }

protected:
    template <int N> void notifyObservers(const T &value, const T &change, ValueChangeOrigin origin)
    {
        m_observers.forEach([&](IValueChangeObserver<T> *observer) {
            if constexpr (N == 1)
                observer->valueChanged(value, change, origin);
            else
                observer->valueChanged(value, origin);
        });
    }

    template <int N> static T changeBetween(const T &value, const T &old)
    {
        if constexpr (N == 1)
            return static_cast<T>(value - old);
        else
            return T{};
    }

private:
    Detail::ObserverList<IValueChangeObserver<T>> m_observers;
};

// A property that stores its value and clamps candidates through `clamp`.
template <typename T, typename Limits, int N> class ValuePropertyBase : public PropertyBase<T>
{
public:
    void set(const T &value, bool force, ValueChangeOrigin origin) override
    {
        if (origin == LoadedOrigin && !acceptsLoads())
            return;
        const T candidate = clamp(value);
        const T old = m_value.load();
        if (!force && !Detail::differs(candidate, old))
            return;
        m_value.store(candidate);
        this->template notifyObservers<N>(candidate, this->template changeBetween<N>(candidate, old), origin);
    }

    virtual T clamp(const T &value) const { return value; }

    T value() const { return m_value.load(); }

    bool acceptsLoads() const { return m_acceptLoads.load(std::memory_order_acquire); }
    void setAcceptLoads(bool accept) { m_acceptLoads.store(accept, std::memory_order_release); }

    // Tells every observer the stored value again, with no change.
    void announce(ValueChangeOrigin origin)
    {
        this->template notifyObservers<N>(m_value.load(), T{}, origin);
    }

private:
    Detail::Storage<T> m_value;
    std::atomic<bool> m_acceptLoads{true};
};

template <typename T, typename Limits, int N> class LimitedProperty : public ValuePropertyBase<T, Limits, N>
{
public:
    T clamp(const T &value) const override
    {
        if constexpr (std::is_same_v<Limits, NoLimits>)
            return value;
        else
            return clampToLimits<T, Limits>(value);
    }
};

template <typename T, typename Limits, int N>
class CustomLimitProperty : public ValuePropertyBase<T, Limits, N>
{
public:
    using ClampFunction = std::function<T(const T &)>;

    explicit CustomLimitProperty(ClampFunction clampFunction) : m_clamp(std::move(clampFunction)) {}

    T clamp(const T &value) const override { return m_clamp(value); }

private:
    ClampFunction m_clamp;
};

template <typename T, typename Limits, int N, int M> class CustomSetGetProperty;

// Owner-held: the owner checks and stores; the property compares, calls and notifies.
template <typename T, int N> class CustomSetGetProperty<T, OnlyCustomSetGet, N, 0> : public PropertyBase<T>
{
public:
    class IPropertyAccess
    {
    public:
        virtual ~IPropertyAccess() = default;
        virtual bool set(const T &value) = 0;
        virtual T get() const = 0;
    };

    template <typename Owner, typename Setter, typename Getter> class PropertyAccess : public IPropertyAccess
    {
    public:
        PropertyAccess(Owner *owner, Setter setter, Getter getter)
            : m_owner(owner), m_setter(setter), m_getter(getter)
        {}
        bool set(const T &value) override { return (m_owner->*m_setter)(value); }
        T get() const override { return (m_owner->*m_getter)(); }

    private:
        Owner *m_owner;
        Setter m_setter;
        Getter m_getter;
    };

    template <typename Owner, typename Setter, typename Getter>
    CustomSetGetProperty(Owner *owner, Setter setter, Getter getter)
        : m_access(std::make_unique<PropertyAccess<Owner, Setter, Getter>>(owner, setter, getter))
    {}

    void set(const T &value, bool force, ValueChangeOrigin origin) override
    {
        const T old = m_access->get();
        bool accepted = false;
        if (Detail::differs(old, value) || origin == DefaultsOrigin)
            accepted = m_access->set(value);
        if (!accepted && !force)
            return;
        const T current = m_access->get();
        this->template notifyObservers<N>(current, this->template changeBetween<N>(current, old), origin);
    }

    T value() const { return m_access->get(); }

    void announce(ValueChangeOrigin origin)
    {
        this->template notifyObservers<N>(m_access->get(), T{}, origin);
    }

private:
    std::unique_ptr<IPropertyAccess> m_access;
};

// Gain property: owner-held float that a recall may crossfade and that refuses
// loaded values while its fader is touched.
template <typename Limits> class CustomSetGetProperty<float, Limits, 1, 1> : public PropertyBase<float>
{
public:
    class IPropertyAccess
    {
    public:
        virtual ~IPropertyAccess() = default;
        // Clamps, stores and returns new minus old.
        virtual float set(float value) = 0;
        // Adds the change unclamped and returns it.
        virtual float offset(float change) = 0;
        virtual float get() const = 0;
    };

    template <typename Owner, typename Setter, typename Offsetter, typename Getter>
    class PropertyAccess : public IPropertyAccess
    {
    public:
        PropertyAccess(Owner *owner, Setter setter, Offsetter offsetter, Getter getter)
            : m_owner(owner), m_setter(setter), m_offsetter(offsetter), m_getter(getter)
        {}
        float set(float value) override { return (m_owner->*m_setter)(value); }
        float offset(float change) override { return (m_owner->*m_offsetter)(change); }
        float get() const override { return (m_owner->*m_getter)(); }

    private:
        Owner *m_owner;
        Setter m_setter;
        Offsetter m_offsetter;
        Getter m_getter;
    };

    template <typename Owner, typename Setter, typename Offsetter, typename Getter>
    CustomSetGetProperty(Owner *owner, Setter setter, Offsetter offsetter, Getter getter)
        : m_access(std::make_unique<PropertyAccess<Owner, Setter, Offsetter, Getter>>(owner, setter,
                                                                                      offsetter, getter))
    {}

    // Stops a crossfade for good: a step in flight finishes its write first, none follows.
    void set(const float &value, bool force, ValueChangeOrigin origin) override
    {
        float change = 0.0f;
        {
            std::lock_guard<std::recursive_mutex> lock(m_writeLock);
            m_crossfadeRunning.store(false, std::memory_order_release);
            if (origin == LoadedOrigin && !acceptsLoads())
                return;
            change = m_access->set(value);
        }
        if (!(change != 0.0f) && !force)
            return;
        notifyObservers<1>(m_access->get(), change, origin);
    }

    float value() const { return m_access->get(); }

    // Moves the value by a change through the owner's offset entry; told when it moved.
    void offset(float change, ValueChangeOrigin origin)
    {
        const float applied = m_access->offset(change);
        if (applied != 0.0f)
            notifyObservers<1>(m_access->get(), applied, origin);
    }

    // One crossfade step; false once the crossfade was cancelled and must stop. Fraction 0
    // arms the crossfade; later steps never re-arm one that a set or a touch stopped.
    bool crossfadeStep(float fraction, float value)
    {
        float change = 0.0f;
        {
            std::lock_guard<std::recursive_mutex> lock(m_writeLock);
            const bool running = (m_crossfadeRunning.load() || fraction == 0.0f) && acceptsLoads();
            m_crossfadeRunning.store(running, std::memory_order_release);
            if (!running)
                return false;
            change = m_access->set(value);
        }
        notifyLoaded(change);
        return true;
    }

    void crossfadeFinish(float target)
    {
        float change = 0.0f;
        {
            std::lock_guard<std::recursive_mutex> lock(m_writeLock);
            m_crossfadeRunning.store(false, std::memory_order_release);
            if (!acceptsLoads())
                return;
            change = m_access->set(target);
        }
        notifyLoaded(change);
    }

    bool acceptsLoads() const { return m_acceptLoads.load(); }
    void setAcceptLoads(bool accept)
    {
        std::lock_guard<std::recursive_mutex> lock(m_writeLock);
        m_acceptLoads.store(accept, std::memory_order_release);
    }
    bool crossfadeRunning() const { return m_crossfadeRunning.load(); }
    void stopCrossfade()
    {
        std::lock_guard<std::recursive_mutex> lock(m_writeLock);
        m_crossfadeRunning.store(false, std::memory_order_release);
    }

    void announce(ValueChangeOrigin origin) { notifyObservers<1>(m_access->get(), 0.0f, origin); }

private:
    void notifyLoaded(float change)
    {
        if (change != 0.0f)
            notifyObservers<1>(m_access->get(), change, LoadedOrigin);
    }

    // Makes a crossfade step's check and write one step against a set; never held while
    // observers run.
    std::recursive_mutex m_writeLock;
    std::atomic<bool> m_crossfadeRunning{false};
    std::atomic<bool> m_acceptLoads{true};
    std::unique_ptr<IPropertyAccess> m_access;
};

namespace Detail {

template <typename T, typename Limits, int N> struct PropertyKind
{
    using type = std::conditional_t<
        std::is_same_v<Limits, OnlyCustomSetGet>, CustomSetGetProperty<T, OnlyCustomSetGet, N, 0>,
        std::conditional_t<
            IsGainLimits<Limits>::value, CustomSetGetProperty<float, Limits, 1, 1>,
            std::conditional_t<std::is_same_v<Limits, CustomLimits>, CustomLimitProperty<T, CustomLimits, N>,
                               LimitedProperty<T, Limits, N>>>>;
};

} // namespace Detail

// The property type entities use; the limits type picks how the value is held.
template <typename T, typename Limits, int N> class Property : public Detail::PropertyKind<T, Limits, N>::type
{
    using Base = typename Detail::PropertyKind<T, Limits, N>::type;

public:
    using Base::Base;
};

} // namespace Orvenna::Common
