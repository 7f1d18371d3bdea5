#pragma once

// The memory this process holds in RAM, as the kernel counts it, in KiB.
long ResidentKiB();
// The most it has held since it started or since the last ResetPeakResident.
long PeakResidentKiB();
// Starts the peak afresh from what is held now. False where the kernel does not allow it.
bool ResetPeakResident();
