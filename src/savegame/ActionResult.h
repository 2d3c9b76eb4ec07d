#pragma once

#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace brindle
{

// Why a savegame step failed: a message, and the exception behind it when there was one.
class ErrorMessage
{
public:
    explicit ErrorMessage(std::string message, std::exception_ptr exception = nullptr)
        : Message(std::move(message)), Exception(std::move(exception))
    {}

    std::string Message;
    std::exception_ptr Exception;

    // The exception, or a new one that carries the message when there is none.
    std::exception_ptr ToException() const
    {
        return Exception ? Exception : std::make_exception_ptr(std::runtime_error(Message));
    }
};

template <class T = void>
class ActionResult;

// The outcome of a savegame step, handed back by value: the savegame framework throws at no one.
template <>
class ActionResult<void>
{
public:
    // Only true is ever given.
    ActionResult(bool success) : Success(success) {}
    ActionResult(brindle::ErrorMessage error) : Success(false), ErrorMessage(std::move(error)) {}

    bool Success;
    // Present exactly on a failure.
    std::optional<brindle::ErrorMessage> ErrorMessage;
};

// The outcome of a step that makes a value.
template <class T>
class ActionResult : public ActionResult<void>
{
public:
    ActionResult(T data) : ActionResult<void>(true), _data(std::move(data)) {}
    ActionResult(brindle::ErrorMessage error) : ActionResult<void>(std::move(error)) {}

    // Throws, with the failure's exception nested, when the step failed.
    const T& Data() const
    {
        if (!Success)
        {
            try
            {
                std::rethrow_exception(ErrorMessage->ToException());
            }
            catch (...)
            {
                std::throw_with_nested(std::logic_error("Can't access Result when unsuccessful"));
            }
        }
        return *_data;
    }

private:
    std::optional<T> _data;
};

} // namespace brindle
