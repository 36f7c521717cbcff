package com.marlowen.engine;

/** The engine's native ad view as the ad bridge calls it: records its frame calls. */
public final class NativeAdView {
    private static final StringBuilder calls = new StringBuilder();

    private NativeAdView() {}

    /** The lines recorded since the last call, then forgets them. */
    public static String takeCalls() {
        String taken = calls.toString();
        calls.setLength(0);
        return taken;
    }

    public static void setNativeMediaViewFrame(int x, int y, int width, int height) {
        calls.append("setNativeMediaViewFrame(").append(x).append(',').append(y).append(',').append(width)
             .append(',').append(height).append(")\n");
    }
}
