// The content server's data package, as downloaded or as cached on the device: plain JSON or a zip
// archive of it, read whole and then checked, table by table, before the game would take it.
#include "FuzzSupport.h"
#include "foundation/content/DataPackage.h"
#include "ContentChecks.h"

using namespace tov;

extern "C" int LLVMFuzzerInitialize(int*, char***) { return fuzz::PrepareChecks(); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string why;
    const auto tables = DataPackage::Read(fuzz::Text(data, size), why);
    if (!tables) {
        fuzz::Expect(!why.empty(), "a package was refused without a reason");
        fuzz::Expect(fuzz::IsUtf8(why), "the reason a package was refused is not UTF-8 text");
        fuzz::Expect(why.size() < 200, "the reason a package was refused quotes too much");
    } else {
        const auto faults = fuzz::Checks().Run(*tables);
        if (!faults.empty())
            fuzz::Expect(fuzz::IsUtf8(ContentCheck::Summary(faults)), "a content fault is not UTF-8 text");
    }
    fuzz::CheckAndClearErrors();
    return 0;
}
