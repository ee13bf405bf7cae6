// Hands every entry of FactoryList to the host's implementation registry.
// Whatever the session or the registry raises goes on to the caller, with the
// registry released; the entries registered before the failure stay registered.
#pragma once

#include <cstdint>

void RegisterFactories(std::uint32_t plugInID);
