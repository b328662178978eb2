#pragma once

// Where a compilation goes; each has its profile of limits and name rules (CompilationTargets).
enum class CompilationTarget { Folder, AudioCd, DataCd, Dvd, UsbStick, CarStereo };
