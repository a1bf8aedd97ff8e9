#pragma once
// PNG files as RGBA bytes (rows from the top), for screenshots, reference
// images and tools. False (and a log line) when the file cannot be read or
// written.
#include <cstdint>
#include <string>
#include <vector>

namespace yh {

bool ReadPng(const std::string& path, std::vector<std::uint8_t>& rgba, int& width, int& height);
bool WritePng(const std::string& path, const std::vector<std::uint8_t>& rgba, int width, int height);

}  // namespace yh
