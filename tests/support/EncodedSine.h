#pragma once

#include <string>
#include <vector>

// Test signals: a 1 kHz sine as samples, and as an MP3 made by the lame encoder at set-up.

inline constexpr long kSineRate = 48000;

// Interleaved: a 1 kHz sine of the given peak level on every channel.
std::vector<float> Sine(double dbfs, double seconds, long rate = kSineRate, int channels = 2);

// How lame is asked to encode a sine: its sample rate picks MPEG-1, 2 or 2.5.
struct Encoding {
  const char* name;
  long rate = kSineRate;
  int channels = 2;
  bool checkWords = false;
  int kbps = 256;
  int vbrQuality = -1;  // lame's -V; -1: constant bit rate of kbps
};

// The bytes of an MP3 of `seconds` of the sine, made in the folder (plain C++, for the benchmarks
// too); empty where lame is not installed.
std::string EncodedSine(const std::string& folder, double dbfs, const Encoding& how = {"stereo"},
                        double seconds = 20.0);
