/*
 * Answers a query as a host object does: every identifier is logged, and a reference is counted on
 * itself or on Answer.
 */
#include "host/HostObject.h"

namespace standin {

IPMUnknown* HostObject::Query(std::uint32_t interfaceID)
{
    queries.push_back(interfaceID);
    if (interfaceID == UnknownInterfaceID) {
        ++references;
        return this;
    }
    if (Answer != nullptr) {
        Answer->AddReference();
    }
    return Answer;
}

} // namespace standin
