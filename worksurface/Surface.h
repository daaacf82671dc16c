#pragma once

#include "elements/ElementHandles.h"
#include "sections/Section.h"
#include "serial/ISectionConnection.h"

#include <QObject>

#include <vector>

namespace Orvenna::Worksurface {

// A running control surface: its sections and one connection per section.
class Surface : public QObject, public ISectionStateListener
{
    Q_OBJECT
public:
    Surface(std::vector<std::shared_ptr<Section>> sections,
            std::vector<std::shared_ptr<ISectionConnection>> connections);
    ~Surface() override;

    bool isCalibrating() const;
    void setBrightness(uint8_t brightness);
    void setOverBrightness(uint8_t brightness);
    void start();
    void stop();
    void setFaderRestMode(int restMode);

    std::shared_ptr<MeterHandle> meter(int type, int sectionIndex) const;
    std::shared_ptr<PotHandle> pot(int type, int sectionIndex) const;
    std::shared_ptr<RotaryHandle> rotary(int type, int sectionIndex, int index) const;
    std::shared_ptr<ButtonHandle> button(int type, int sectionIndex, int index) const;
    std::shared_ptr<FaderHandle> fader(int type, int sectionIndex, int index) const;
    std::shared_ptr<RgbLedHandle> rgbLed(int type, int sectionIndex, int index) const;
    std::shared_ptr<LedHandle> led(int type, int sectionIndex, int index) const;
    int bindGlobalRotary(int type, int sectionIndex, int index, IGlobalRotaryBindingTarget *target) const;
    IRotary *findRotary(int type, int sectionIndex, int index) const;

    const std::vector<std::shared_ptr<Section>> &sections() const { return m_sections; }
    const std::vector<std::shared_ptr<ISectionConnection>> &connections() const { return m_connections; }

    void sectionStateChanged(uint8_t sectionIndex, SectionState state) override;
    void sectionUpdateProgress(uint8_t sectionIndex, uint8_t progress) override;
    void messagesWritten(int64_t) override {}

signals:
    void isCalibratingChanged();

public slots:
    void calibrate();

private:
    Section *section(int sectionIndex) const;

    std::vector<std::shared_ptr<Section>> m_sections;
    std::vector<std::shared_ptr<ISectionConnection>> m_connections;
};

} // namespace Orvenna::Worksurface
