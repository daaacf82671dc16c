/*
 * Declares the object through which views read and change one processor. The settings live in the
 * core; only two pointers are held here. The change signals carry no value, so a listener calls
 * the getter again to learn it.
 */
#pragma once

#include <QObject>

namespace OrvennaCore {
class IDynamicsProcessor;
}

namespace UserInterface {

class IMeter;

// One compressor or gate stage of a dynamics section.
class DynamicsProcessor : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(bool listen READ listen WRITE setListen NOTIFY listenChanged)
    Q_PROPERTY(float threshold READ threshold WRITE setThreshold NOTIFY thresholdChanged)
    Q_PROPERTY(float attack READ attack WRITE setAttack NOTIFY attackChanged)
    Q_PROPERTY(float release READ release WRITE setRelease NOTIFY releaseChanged)
    Q_PROPERTY(float hold READ hold WRITE setHold NOTIFY holdChanged)
    Q_PROPERTY(float range READ range WRITE setRange NOTIFY rangeChanged)
    Q_PROPERTY(float ratio READ ratio WRITE setRatio NOTIFY ratioChanged)
    Q_PROPERTY(float gain READ gain WRITE setGain NOTIFY gainChanged)
    Q_PROPERTY(float kneeInDb READ kneeInDb NOTIFY kneeChanged)
    Q_PROPERTY(UserInterface::IMeter *meter READ meter CONSTANT)
    Q_PROPERTY(DynamicsKnee knee READ knee WRITE setKnee NOTIFY kneeChanged)

public:
    // The core counts the knee the other way round: 0 hard, 1 medium, 2 soft.
    enum DynamicsKnee
    {
        // These numbers reach setKnee as plain integers, so changing one also changes what an
        // integer passed by a caller means.
        SoftKnee = 0,
        MediumKnee = 1,
        HardKnee = 2,
    };
    Q_ENUM(DynamicsKnee)

    DynamicsProcessor(OrvennaCore::IDynamicsProcessor *processor, IMeter *meter, QObject *parent);

    bool enabled() const;
    void setEnabled(bool enabled);
    bool listen() const;
    void setListen(bool listen);
    float threshold() const;
    void setThreshold(float threshold);
    float attack() const;
    void setAttack(float attack);
    float release() const;
    void setRelease(float release);
    float hold() const;
    void setHold(float hold);
    float range() const;
    void setRange(float range);
    float ratio() const;
    void setRatio(float ratio);
    float gain() const;
    void setGain(float gain);
    // Has no setter of its own: it follows the knee, which is changed through setKnee.
    float kneeInDb() const;
    // The pointer stays the same for the object's life, hence CONSTANT; new readings are announced
    // by the meter itself.
    IMeter *meter() const { return m_meter; }
    DynamicsKnee knee() const;
    // Takes an int, so numbers outside the enumeration can arrive; they are ignored.
    void setKnee(int knee);

signals:
    void enabledChanged();
    void listenChanged();
    void thresholdChanged();
    void attackChanged();
    void releaseChanged();
    void holdChanged();
    void rangeChanged();
    void ratioChanged();
    void gainChanged();
    // Notifies for both knee and kneeInDb, since both are derived from the same core value.
    void kneeChanged();

private:
    // Borrowed, and never reseated: a different core processor needs a new wrapper.
    OrvennaCore::IDynamicsProcessor *const m_processor;
    // Handed out as given and not used by the other methods.
    IMeter *const m_meter;
};

} // namespace UserInterface
