#pragma once
// Switches the device's memory allocator to the application's settings. An
// application calls it once at the start of its Enter; what it changes is the
// device's business, and callers rely on nothing from its result.
bool AllocOverideEnable();
