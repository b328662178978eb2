#pragma once

// Where a compilation is made for.
enum class CompilationTarget { Folder, AudioCd, DataCd, Dvd, UsbStick, CarStereo };
