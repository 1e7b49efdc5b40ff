#include "link/bluetooth/IBluetoothSerialPortFactory.h"

namespace NetworkCore {
namespace {
IBluetoothSerialPortFactory* g_current = nullptr;
}

IBluetoothSerialPortFactory* IBluetoothSerialPortFactory::Current() { return g_current; }

void IBluetoothSerialPortFactory::SetCurrent(IBluetoothSerialPortFactory* factory) { g_current = factory; }

} // namespace NetworkCore
