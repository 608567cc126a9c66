// The host-message senders: what each broadcast carries.
#include <string>
#include <vector>

#include "tests/native/plugin_fixture.h"

namespace {

using HostMessagesTest = PluginTest;

// What a receiver sees while the toast message is being sent.
struct ToastSeen {
    ToastRequest request;
    std::vector<unsigned char> copy;  // the sender's whole copy, in bytes
};

template <typename Unit>
ToastSeen CaptureToast(intptr_t (*send)(const Unit*, int32_t, int32_t, uint32_t), const Unit* text,
                       int32_t a, int32_t b, uint32_t flag) {
    ToastSeen seen{};
    StandinOnSend([](const SendRecord& r, void* context) {
        ToastSeen* s = static_cast<ToastSeen*>(context);
        s->request = *reinterpret_cast<const ToastRequest*>(r.wParam);
        const unsigned char* copy = static_cast<const unsigned char*>(s->request.text);
        s->copy.assign(copy, copy + kToastCopyUnits * sizeof(Unit));
    }, &seen);
    send(text, a, b, flag);
    StandinOnSend(nullptr, nullptr);
    return seen;
}

TEST_F(HostMessagesTest, SetNamePassesTheCallersOwnText) {
    std::string name(300, 'n');
    std::u16string wide(300, u'w');
    StandinSetSendResult(77);
    EXPECT_EQ(77, SetName(name.c_str()));
    EXPECT_EQ(77, SetNameW(wide.c_str()));
    ASSERT_EQ(2, log().sends);
    ASSERT_EQ(2, log().registrations);
    for (int i = 0; i < 2; ++i) {
        EXPECT_STREQ("MessengerPlus_SetName", log().registration[i].name);
        EXPECT_EQ(log().registration[i].id, log().send[i].message);
        EXPECT_EQ(kBroadcastWindow, log().send[i].window);
    }
    EXPECT_EQ(reinterpret_cast<uintptr_t>(name.c_str()), log().send[0].wParam);
    EXPECT_EQ(0, log().send[0].lParam);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(wide.c_str()), log().send[1].wParam);
    EXPECT_EQ(1, log().send[1].lParam);
    EXPECT_EQ(std::string(300, 'n'), name);
}

TEST_F(HostMessagesTest, ToastCopiesAtMost255UnitsAndFillsWithZeros) {
    struct Case {
        std::size_t length;
        std::size_t kept;
    };
    const Case cases[] = {{0, 0}, {5, 5}, {254, 254}, {255, 255}, {256, 255}, {300, 255}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        std::string text(c.length, 'x');
        for (std::size_t i = 0; i < c.length; ++i) text[i] = static_cast<char>('a' + i % 26);
        ToastSeen seen = CaptureToast(DisplayToast, text.c_str(), 0, 0, 0);
        ASSERT_EQ(256u, seen.copy.size());
        EXPECT_EQ(0, std::memcmp(seen.copy.data(), text.data(), c.kept));
        for (std::size_t i = c.kept; i < 256; ++i) ASSERT_EQ(0, seen.copy[i]) << i;
        EXPECT_NE(static_cast<const void*>(text.c_str()), seen.request.text);

        std::u16string wide(c.length, u'\x263A');
        ToastSeen seenW = CaptureToast(DisplayToastW, wide.c_str(), 0, 0, 0);
        ASSERT_EQ(512u, seenW.copy.size());
        EXPECT_EQ(0, std::memcmp(seenW.copy.data(), wide.data(), c.kept * 2));
        for (std::size_t i = c.kept * 2; i < 512; ++i) ASSERT_EQ(0, seenW.copy[i]) << i;
    }
    EXPECT_EQ(0, log().sends % 2);
    EXPECT_EQ(0, log().send[0].lParam);
    EXPECT_EQ(1, log().send[1].lParam);
}

TEST_F(HostMessagesTest, ToastRequestCarriesValuesAndFlag) {
    struct Case {
        uint32_t flagArgument;
        int32_t flag;
    };
    const Case cases[] = {{0, 0}, {1, -1}, {0xFF, -1}, {0x100, 0}, {0x80000001u, -1}};
    for (const Case& c : cases) {
        ToastSeen seen = CaptureToast(DisplayToast, "hi", -123456789, 0x7FFFFFFF, c.flagArgument);
        EXPECT_EQ(c.flag, seen.request.flag) << c.flagArgument;
        EXPECT_EQ(-123456789, seen.request.valueA);
        EXPECT_EQ(0x7FFFFFFF, seen.request.valueB);
    }
    const SendRecord& last = log().send[log().sends - 1];
    EXPECT_STREQ("MessengerPlus_DisplayToast", log().registration[log().registrations - 1].name);
    EXPECT_EQ(kBroadcastWindow, last.window);
}

TEST_F(HostMessagesTest, NullToastTextSendsAnEmptyText) {
    ToastSeen seen = CaptureToast<char>(DisplayToast, nullptr, 1, 2, 1);
    EXPECT_EQ(std::vector<unsigned char>(256, 0), seen.copy);
    ToastSeen seenW = CaptureToast<char16_t>(DisplayToastW, nullptr, 1, 2, 1);
    EXPECT_EQ(std::vector<unsigned char>(512, 0), seenW.copy);
}

// Every call registers anew; a failed registration still sends, as message 0.
TEST_F(HostMessagesTest, RegistersOnEveryCallAndSendsEvenWhenRegistrationFails) {
    SetName("a");
    SetName("b");
    EXPECT_EQ(2, log().registrations);
    StandinForceRegisterResult(true, 0);
    StandinSetSendResult(5);
    EXPECT_EQ(5, SetName("c"));
    EXPECT_EQ(5, DisplayToast("d", 0, 0, 0));
    ASSERT_EQ(4, log().sends);
    EXPECT_EQ(0u, log().send[2].message);
    EXPECT_EQ(0u, log().send[3].message);
    EXPECT_EQ(kBroadcastWindow, log().send[2].window);
    EXPECT_EQ(0, log().send[2].lParam);
}

}  // namespace
