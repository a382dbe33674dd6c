#pragma once

#include <string>

/// Small settings in the data folder, written at every change. What cannot be read counts as missing.
namespace Preferences {

bool HasKey(const std::string& inKey);
int GetInt(const std::string& inKey, int inDefault = 0);
float GetFloat(const std::string& inKey, float inDefault = 0);
std::string GetString(const std::string& inKey, const std::string& inDefault = {});
void SetInt(const std::string& inKey, int inValue);
void SetFloat(const std::string& inKey, float inValue);
void SetString(const std::string& inKey, const std::string& inValue);
void DeleteAll();

}  // namespace Preferences
