#pragma once

#include <exception>
#include <string>

namespace Orvenna {
namespace Database {

// Base of every failure the session database layer reports.
class SessionFileException : public std::exception
{
public:
    explicit SessionFileException(std::string message);
    explicit SessionFileException(const char *message);
    ~SessionFileException() override;

    const char *what() const noexcept override;

private:
    std::string m_message;
};

} // namespace Database
} // namespace Orvenna
