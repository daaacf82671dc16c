/*
 * Exposes one core equaliser band to QML as bindable properties, along with a read-only shape name
 * and a gain reduction meter that stays the same for the object's life. The class stores just two
 * pointers, set at construction, and the property values live in the core band. It does not
 * connect to the core band itself, so its change signals must be fed from outside, which
 * EqualiserBandFactory does. Without those relays writes would still reach the core, but bindings
 * would go stale.
 */
#pragma once

#include <QObject>

namespace OrvennaCore {
class IEqualiserBand;
}

namespace UserInterface {

class IMeter;

// One parametric band with its band dynamics.
class EqualiserBand : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(double gain READ gain WRITE setGain NOTIFY gainChanged)
    Q_PROPERTY(int frequency READ frequency WRITE setFrequency NOTIFY frequencyCanged)
    Q_PROPERTY(double QValue READ QValue WRITE setQValue NOTIFY QValueCanged)
    Q_PROPERTY(EqualiserBandShape shape READ shape WRITE setShape NOTIFY shapeChanged)
    Q_PROPERTY(QString shapeName READ shapeName NOTIFY shapeNameChanged)
    Q_PROPERTY(
        bool dynamicsEnabled READ dynamicsEnabled WRITE setDynamicsEnabled NOTIFY dynamicsEnabledChanged)
    Q_PROPERTY(
        BandDynamicsMode dynamicsMode READ dynamicsMode WRITE setDynamicsMode NOTIFY dynamicsModeChanged)
    Q_PROPERTY(float dynamicsThreshold READ dynamicsThreshold WRITE setDynamicsThreshold NOTIFY
                   dynamicsThresholdChanged)
    Q_PROPERTY(float dynamicsRatio READ dynamicsRatio WRITE setDynamicsRatio NOTIFY dynamicsRatioChanged)
    Q_PROPERTY(float dynamicsAttack READ dynamicsAttack WRITE setDynamicsAttack NOTIFY dynamicsAttackChanged)
    Q_PROPERTY(
        float dynamicsRelease READ dynamicsRelease WRITE setDynamicsRelease NOTIFY dynamicsReleaseChanged)
    Q_PROPERTY(UserInterface::IMeter *gainReductionMeter READ gainReductionMeter CONSTANT)

public:
    // Numbering starts at 1, so 0 stands for no shape. shape() and setShape() map these numbers to
    // the core's band types by name, so they need not equal the core's own.
    enum EqualiserBandShape
    {
        BellCurve = 1,
        LowShelf = 2,
        HighShelf = 3,
    };
    Q_ENUM(EqualiserBandShape)

    enum BandDynamicsMode
    {
        Over = 0,
        Under = 1,
    };
    Q_ENUM(BandDynamicsMode)

    EqualiserBand(OrvennaCore::IEqualiserBand *band, IMeter *gainReductionMeter, QObject *parent);

    QString name() const;
    void setName(const QString &name);
    double gain() const;
    void setGain(double gain);
    int frequency() const;
    void setFrequency(int frequency);
    double QValue() const;
    void setQValue(double q);
    EqualiserBandShape shape() const;
    void setShape(int shape);
    QString shapeName() const;
    bool dynamicsEnabled() const;
    void setDynamicsEnabled(bool enabled);
    BandDynamicsMode dynamicsMode() const;
    void setDynamicsMode(int mode);
    float dynamicsThreshold() const;
    void setDynamicsThreshold(float threshold);
    float dynamicsRatio() const;
    void setDynamicsRatio(float ratio);
    float dynamicsAttack() const;
    void setDynamicsAttack(float attack);
    float dynamicsRelease() const;
    void setDynamicsRelease(float release);
    IMeter *gainReductionMeter() const { return m_gainReductionMeter; }

signals:
    void nameChanged();
    void gainChanged();
    // This spelling, like that of QValueCanged, is used by the NOTIFY clause and by the
    // connections in EqualiserBandFactory and EqualiserBandsFactory; a rename has to reach them
    // all.
    void frequencyCanged();
    void QValueCanged();
    void shapeChanged();
    // Follows shapeChanged through a connection made in the constructor, so the factory needs no
    // relay for it.
    void shapeNameChanged();
    void dynamicsEnabledChanged();
    void dynamicsModeChanged();
    void dynamicsThresholdChanged();
    void dynamicsRatioChanged();
    void dynamicsAttackChanged();
    void dynamicsReleaseChanged();

private:
    // Must be non-null and outlive this object, since the value getters and setters dereference it
    // directly.
    OrvennaCore::IEqualiserBand *const m_band;
    // Created by the factory before the band and given the same parent, so it is a sibling of this
    // object and not its child.
    IMeter *const m_gainReductionMeter;
};

} // namespace UserInterface
