#pragma once

#include "cardslot/IWrexaFirmwareFile.h"

#include <QFile>

// One opened firmware image, read from its start offset (128 for rack images, past the header).
class FirmwareFile : public Tervane::Wrexa::IWrexaFirmwareFile
{
public:
    FirmwareFile(const QString &path, int version, std::string text);
    ~FirmwareFile() override;

    // False when the file is missing, cannot be opened or positioned at the offset.
    bool open(qint64 startOffset);

    int firmwareVersion() const override;
    std::string versionText() const override;
    int64_t size() const override;
    int64_t position() const override;
    bool atEnd() const override;
    int64_t read(char *buffer, int64_t max) override;

private:
    QFile m_file;
    qint64 m_startOffset = 0;
    int m_version;
    std::string m_text;
};
