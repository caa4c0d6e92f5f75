/*
 * Rethrows an exception to learn its type, then recurses into its cause: "A" caused by "B" reads
 * "A <- B".
 */
#include "host/core/Exceptions.h"

std::string MessageOf(const std::exception_ptr& exception) {
    if (!exception) return {};
    try {
        std::rethrow_exception(exception);
    } catch (const Exception& error) {
        if (!error.innerException()) return error.what();
        return std::string(error.what()) + " <- " + MessageOf(error.innerException());
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "An exception of an unknown type.";
    }
}
