#pragma once

#include "engine/effects/EffectsModule.h"

namespace EMS {

// The studio delay: feedback or cross-feedback, modulation and the diffuser.
class SharcDelayModule : public EffectsModule
{
    Q_OBJECT
public:
    SharcDelayModule(std::shared_ptr<Orvenna::Engine::IEngineMessageSender> sender, IMeterList *meterList,
                     quint16 engineChannel, quint16 slotIndex, QObject *parent = nullptr);
    ~SharcDelayModule() override;

    void processConsoleMessage(const EMS::ConsoleMessage &message, EMS::EngineRoute route) override;

protected:
    void applyTypeDefaults() override;
    // Mix, low-pass and high-pass, shared with the flanger.
    bool processCommon(const ConsoleMessage &message);
    void setFeedback(float feedback);

private:
    void setCrossFeedback(bool on);
    void setDiffuser(bool on);

    float m_feedback = 0.0f;
    bool m_crossFeedback = false;
};

} // namespace EMS
