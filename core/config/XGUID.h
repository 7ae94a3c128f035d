// The installation id: 32 characters drawn from letters and digits with the engine's shared
// random engine. The GUID structure is kept for the callers' form; its contents are never used.
#pragma once

#include <cstdint>
#include <string>

class XGUID {
public:
    struct Guid {
        uint32_t data1 = 0;
        uint16_t data2 = 0;
        uint16_t data3 = 0;
        uint8_t data4[8] = {};
    };

    // Leaves the structure as it is.
    static void CreateGuid(Guid& guid);
    // 32 characters, each drawn uniformly from the 62 of "1234567890a...zA...Z"; the argument is
    // not read.
    static std::string GuidToString(const Guid& guid);
    // CreateGuid then GuidToString: a new installation id.
    static std::string CreateGuidString();
};
