/*
 * Turns the text of the configuration file into a DesktopConfig and a list of problems.
 * ParseDesktopConfig starts from the struct's defaults and lets a Reader overwrite one member
 * after another; an absent member is passed over in silence, and one of the wrong kind adds a
 * message. The reading methods find the member, check its JSON type and only then convert it, so
 * each conversion meets a type it can handle.
 */
#include "platform/desktop/DesktopConfig.h"

#include <limits>

#include <nlohmann/json.hpp>

namespace desktop {

using nlohmann::json;

namespace {

// Unsigned numbers are checked as such: a huge one must not wrap round into the range.
bool FitsInt32(const json& v) {
    // 2147483647 passes and 2147483648 does not. Read as int64_t, 18446744073709551615 would
    // become -1, which the signed test below would accept.
    if (v.is_number_unsigned()) return v.get<uint64_t>() <= uint64_t(std::numeric_limits<int32_t>::max());
    // Negative numbers are parsed as signed and are judged here. 3.0 is stored as floating point
    // and fails, although its value is whole.
    return v.is_number_integer() && v.get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
           v.get<int64_t>() <= std::numeric_limits<int32_t>::max();
}

class Reader {
  public:
    // Only references are kept, so the document and the problem list must outlive the reader.
    Reader(const json& document, std::vector<std::string>& problems) : doc_(document), problems_(problems) {}

    void Int(const char* member, int32_t& out) { Value(member, out, FitsInt32, "a whole number"); }
    void Bool(const char* member, bool& out) {
        Value(
            member, out, [](const json& v) { return v.is_boolean(); }, "true or false");
    }
    // Whole numbers count too: 1 is read as 1.0.
    void Number(const char* member, double& out) {
        Value(
            member, out, [](const json& v) { return v.is_number(); }, "a number");
    }
    void Text(const char* member, std::string& out) {
        Value(
            member, out, [](const json& v) { return v.is_string(); }, "a text");
    }
    // An object is handed over as its compact JSON text; a text is taken as it is.
    void JsonText(const char* member, std::string& out) {
        const json* value = Find(member);
        if (!value) return;
        if (value->is_string())
            out = value->get<std::string>();
        else if (value->is_object())
            out = value->dump();
        else
            Problem(member, "an object or its JSON text");
    }
    template <class T, class Check>
    void Table(const char* member, std::map<std::string, T, std::less<>>& out, Check check,
               const char* kind) {
        const json* value = Find(member);
        if (!value) return;
        if (!value->is_object()) {
            Problem(member, "an object");
            return;
        }
        // Entries are judged one by one: with FitsInt32 as the check, {"a": 3, "b": "x"} sets a to
        // 3 and reports only b.
        for (const auto& [key, entry] : value->items()) {
            if (check(entry))
                out[key] = entry.template get<T>();
            else
                problems_.push_back("\"" + std::string(member) + "\"/\"" + key + "\" must be " + kind +
                                    "; it is left out");
        }
    }

  private:
    // A member of the right kind replaces the default; any other is reported and the default stays.
    template <class T, class Fits>
    void Value(const char* member, T& out, Fits fits, const char* kind) {
        const json* value = Find(member);
        if (!value) return;
        if (fits(*value))
            out = value->template get<T>();
        else
            Problem(member, kind);
    }
    // nullptr stands for an absent member. A member written as null is found, fails the type check
    // and is reported.
    const json* Find(const char* member) const {
        auto it = doc_.find(member);
        return it == doc_.end() ? nullptr : &*it;
    }
    void Problem(const char* member, const char* kind) {
        problems_.push_back("\"" + std::string(member) + "\" must be " + kind + "; the default is used");
    }
    const json& doc_;
    std::vector<std::string>& problems_;
};

}  // namespace

DesktopConfigRead ParseDesktopConfig(std::string_view text) {
    DesktopConfigRead read;
    // With exceptions off, broken or empty text gives a discarded value, which the next line
    // tests, instead of a throw.
    const json document = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (document.is_discarded() || !document.is_object()) {
        read.problems.push_back("it is not a JSON object; the defaults are used");
        return read;
    }
    DesktopConfig& c = read.config;
    // Both c and the reader refer into read, so the calls below fill the result directly; their
    // order decides only the order of the problems.
    Reader r(document, read.problems);
    r.Int("adTestType", c.adTestType);
    r.Int("adLimitCount", c.adLimitCount);
    r.Int("adLimitTime", c.adLimitTime);
    r.Int("iapGuideTestType", c.iapGuideTestType);
    r.Int("purchasedGuideTestType", c.purchasedGuideTestType);
    r.Int("adChestTestType", c.adChestTestType);
    r.Text("levelConfig", c.levelConfig);
    r.Bool("levelDiffInterference", c.levelDiffInterference);
    r.Number("avgUsedPropRatio", c.avgUsedPropRatio);
    r.Table(
        "features", c.features, [](const json& v) { return v.is_boolean(); }, "true or false");
    r.Table("values", c.values, FitsInt32, "a whole number");
    r.JsonText("testConfig", c.testConfig);
    r.Text("testGroup", c.testGroup);
    r.Bool("notificationsOn", c.notificationsOn);
    r.Bool("launchFromNotification", c.launchFromNotification);
    r.Bool("fromDailyChallengeNotify", c.fromDailyChallengeNotify);
    r.Bool("fromMissionNotify", c.fromMissionNotify);
    r.Bool("fromInstantWakeNotify", c.fromInstantWakeNotify);
    r.Bool("removeAdsUnlocked", c.removeAdsUnlocked);
    return read;
}

}  // namespace desktop
