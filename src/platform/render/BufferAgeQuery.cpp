#include "platform/render/BufferAgeQuery.h"

#include <SDL.h>

#include <cstring>

namespace kw {

struct BufferAgeQuery::Driver {
    void* display = nullptr;
    unsigned long drawable = 0;
    void (*queryDrawable)(void*, unsigned long, int, unsigned int*) = nullptr;
};

BufferAgeQuery::BufferAgeQuery(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    const char* video = SDL_GetCurrentVideoDriver();
    if (!info.name || std::strcmp(info.name, "opengl") != 0 || !video ||
        std::strcmp(video, "x11") != 0) {
        return;
    }
    using GetDisplay = void* (*)();
    using GetDrawable = unsigned long (*)();
    using QueryExtensions = const char* (*)(void*, int);
    const auto getDisplay =
        reinterpret_cast<GetDisplay>(SDL_GL_GetProcAddress("glXGetCurrentDisplay"));
    const auto getDrawable =
        reinterpret_cast<GetDrawable>(SDL_GL_GetProcAddress("glXGetCurrentDrawable"));
    const auto queryExtensions =
        reinterpret_cast<QueryExtensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
    Driver driver;
    driver.queryDrawable =
        reinterpret_cast<decltype(driver.queryDrawable)>(SDL_GL_GetProcAddress("glXQueryDrawable"));
    if (!getDisplay || !getDrawable || !queryExtensions || !driver.queryDrawable) return;
    driver.display = getDisplay();
    driver.drawable = getDrawable();
    if (!driver.display || !driver.drawable) return;
    const char* extensions = queryExtensions(driver.display, 0);
    if (extensions && std::strstr(extensions, "GLX_EXT_buffer_age")) {
        driver_ = std::make_unique<Driver>(driver);
    }
}

BufferAgeQuery::~BufferAgeQuery() = default;

bool BufferAgeQuery::canTell() const {
    return driver_ != nullptr;
}

std::optional<int> BufferAgeQuery::backBufferAge() const {
    if (!driver_) return std::nullopt;
    constexpr int kBackBufferAge = 0x20F4;
    unsigned int age = 0;
    driver_->queryDrawable(driver_->display, driver_->drawable, kBackBufferAge, &age);
    return static_cast<int>(age);
}

}  // namespace kw
