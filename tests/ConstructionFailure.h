// One construction of a Rubydata made to fail: the tests that sweep and those
// that sample the failure points check it the same way.
#pragma once

#include "Support.h"

#include "readings/Rubydata.h"

// Makes the nth call at point raise during CreateRubydata, and expects the
// fault to reach the caller with the live counts back at before.
inline void ExpectCleanFailure(standin::FaultPoint point, std::uint64_t nth, const standin::LiveCounts& before)
{
    standin::ArmFault(point, nth);
    try {
        DestroyRubydata(CreateRubydata(nullptr));
        ADD_FAILURE() << "construction did not raise at call " << nth;
    } catch (const standin::InjectedFault& fault) {
        EXPECT_EQ(fault.Point, point) << "call " << nth;
    }
    standin::DisarmFaults();
    EXPECT_EQ(standin::Live(), before) << "after a fault at call " << nth;
}
