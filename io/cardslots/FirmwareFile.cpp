/*
 * Wraps a QFile so that size and position count from the start offset, while reading and the end
 * test act on the file directly.
 */
#include "io/cardslots/FirmwareFile.h"

FirmwareFile::FirmwareFile(const QString &path, int version, std::string text)
    : m_file(path), m_version(version), m_text(std::move(text))
{}

FirmwareFile::~FirmwareFile()
{
    if (m_file.isOpen())
        m_file.close();
}

bool FirmwareFile::open(qint64 startOffset)
{
    m_startOffset = startOffset;
    // The chain stops at the first failure.
    return m_file.exists() && m_file.open(QIODevice::ReadOnly) && m_file.seek(startOffset);
}

int FirmwareFile::firmwareVersion() const
{
    return m_version;
}

std::string FirmwareFile::versionText() const
{
    return m_text;
}

int64_t FirmwareFile::size() const
{
    // With an offset of 128, a file of 1128 bytes reports 1000, and the position just after
    // opening is 0.
    return m_file.size() - m_startOffset;
}

int64_t FirmwareFile::position() const
{
    return m_file.pos() - m_startOffset;
}

bool FirmwareFile::atEnd() const
{
    return m_file.atEnd();
}

int64_t FirmwareFile::read(char *buffer, int64_t max)
{
    return m_file.read(buffer, max);
}
