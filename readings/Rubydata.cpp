#include "readings/Rubydata.h"

#include "plugin/FactoryEntry.h"
#include "readings/table/TableUnits.h"

Rubydata::Rubydata(IPMUnknown* owner) : CPMUnknown(owner)
{
    // If a block raises, Readings tears down what was appended and
    // NewWithDelegate gives back the object's memory.
    CreateReadingList();
    RunLoaderBlocks(*this);
}

void Rubydata::CreateReadingList()
{
    Readings.reset(NewWithDelegate<ReadingList>());
    Readings->Reserve(ReadingStringCount);
}

IPMUnknown* CreateRubydata(IPMUnknown* owner)
{
    return NewWithDelegate<Rubydata>(owner);
}

void DestroyRubydata(IPMUnknown* object) noexcept
{
    DeleteWithDelegate(static_cast<Rubydata*>(object));
}

std::size_t SizeOfRubydata()
{
    return sizeof(Rubydata);
}

void Extra1OfRubydata() {}

namespace {

// The unit's initialiser: the entry is built in place (guaranteed elision), so
// the address that goes on FactoryList is that of RubydataFactoryEntry itself.
FactoryEntry InitRubydataUnit()
{
    return FactoryEntry(0x1E5D00, CreateRubydata, DestroyRubydata, SizeOfRubydata, Extra1OfRubydata, nullptr, nullptr);
}

} // namespace

// The first of the three units to initialise, so this entry ends FactoryList.
const FactoryEntry RubydataFactoryEntry = InitRubydataUnit();
