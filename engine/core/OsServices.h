#pragma once
#include <cstdint>
#include <string>

namespace qm {

// What the game asks of the operating system, behind one interface: the default answers come
// from the system, and tests install a subclass with fixed answers through `set`.
class OsServices {
public:
    struct DateTime {
        int year = 1970;
        int month = 1;    // 1 to 12
        int day = 1;      // 1 to 31
        int weekday = 4;  // 0 Sunday to 6 Saturday
        int hour = 0;
        int minute = 0;
        int second = 0;
        bool dst = false;  // daylight-saving time is in force
    };

    OsServices();
    virtual ~OsServices() = default;
    OsServices(const OsServices&) = delete;
    OsServices& operator=(const OsServices&) = delete;

    // The services in use.
    static OsServices& get();
    // Installs `services` until called again; nullptr goes back to the system's.
    static void set(OsServices* services);

    // Monotonic time since the services were made.
    virtual uint64_t get_ticks_msec() const;
    virtual uint64_t get_ticks_usec() const;
    // Seconds since 1970 by the wall clock.
    virtual double get_unix_time() const;
    // The local date and time.
    virtual DateTime get_datetime() const;
    // A random version-4 UUID, "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx" in lower case.
    virtual std::string generate_uuid_v4() const;
    // Opens a web link (http, https or mailto) in the system's browser.
    virtual bool open_link(const std::string& url);
    // Opens an existing folder in the system's file browser.
    virtual bool open_folder(const std::string& path);
    // "Linux", "Windows", "macOS", "Android", "iOS" or "Web".
    virtual std::string get_name() const;
    // The device's model name, "GenericDevice" when the system does not tell.
    virtual std::string get_model_name() const;
    // The user's language and region, such as "en_US" ("en" when the system has none).
    virtual std::string get_locale() const;
    // The height in pixels of the on-screen keyboard now shown over the window; 0 where the
    // system has none or it is hidden (desktop systems draw none).
    virtual int get_virtual_keyboard_height() const { return 0; }
    // Asks the game to end after the current frame.
    virtual void request_quit(int exit_code = 0);
    bool is_quit_requested() const { return quit_requested_; }

protected:
    // Starts `argument` with the system's opener program; false when it cannot be started.
    virtual bool launch_opener(const std::string& argument);
    // The program that opens links and folders.
    virtual std::string opener_program() const { return "xdg-open"; }

private:
    uint64_t start_usec_ = 0;
    bool quit_requested_ = false;
};

}  // namespace qm
