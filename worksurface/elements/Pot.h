/*
 * Declares the pot element, which holds its last accepted value, a short report history and a
 * colour. The pot must be owned by a shared_ptr before startValueRequests() is called, because the
 * task pool gets it through weak_from_this().
 */
#pragma once

#include "ITaskPool.h"
#include "elements/ComponentIdentity.h"
#include "elements/ElementHandles.h"
#include "elements/IComponents.h"

#include <deque>

namespace Orvenna::Worksurface {

// The headphone pot: asks for its value until the first answer and filters jitter.
class Pot : public IPot, public std::enable_shared_from_this<Pot>, public ITask
{
public:
    static constexpr int requestIntervalMs = 1000;

    explicit Pot(ComponentIdentity identity) : m_identity(std::move(identity)) {}
    ~Pot() override { forgetHandle(m_handle); }

    void startValueRequests(ITaskPool &taskPool);

    bool handleMessage(const SerialMessage &message) override;
    void resendState(bool afterCalibration) override;
    uint8_t id() const override { return m_identity.id; }
    uint8_t sectionIndex() const override { return m_identity.sectionIndex; }
    int type() const override { return m_identity.type; }
    uint16_t value() const override { return m_value; }
    void setColor(const QColor &color) override;
    std::shared_ptr<PotHandle> handle() override;
    void releaseHandle(PotHandle *handle) override;

    void run() override;

private:
    bool isJitter(uint16_t value) const;
    void queueColor(int delayMs);

    const ComponentIdentity m_identity;
    std::shared_ptr<PotHandle> m_handle;
    // Last accepted value, within 0..511; it can differ slightly from the newest report while
    // jitter is filtered.
    uint16_t m_value = 0;
    // Newest report first, at most eight entries.
    std::deque<uint16_t> m_history;
    QColor m_color = Qt::black;
    // Weak, so cancelling after the task has gone does nothing.
    std::weak_ptr<ITaskHandle> m_valueRequest;
};

} // namespace Orvenna::Worksurface
