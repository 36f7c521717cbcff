package com.facebook.appevents.b;

/**
 * The attribution class as the native side sees it: the static requests are recorded as
 * "method()" lines, and deliver() answers through every native the class declares.
 */
public final class AdSourceUtils {
    private static final StringBuilder calls = new StringBuilder();

    private AdSourceUtils() {}

    public static native void nativeCallS2S();
    public static native void nativeSendLog();
    public static native void receiveGoogleReferrerApi(String referrer);
    public static native void receiveGoogleReferrerBroadcast(String referrer);
    public static native void receiveFacebookApi(String answer);

    /** The lines recorded since the last call, then forgets them. */
    public static String takeCalls() {
        String taken = calls.toString();
        calls.setLength(0);
        return taken;
    }

    public static void callFacebookApi_engine() { calls.append("callFacebookApi_engine()\n"); }
    public static void callGoogleReferrerApi() { calls.append("callGoogleReferrerApi()\n"); }
    public static void requestGoogleReferrerBroadcast() { calls.append("requestGoogleReferrerBroadcast()\n"); }
    public static void sendUserRetain() { calls.append("sendUserRetain()\n"); }
    public static void requestServerDate() { calls.append("requestServerDate()\n"); }

    /** Calls each native once: the three answers with the given texts, then the two requests. */
    public static void deliver(String facebook, String referrerApi, String broadcast) {
        receiveFacebookApi(facebook);
        receiveGoogleReferrerApi(referrerApi);
        receiveGoogleReferrerBroadcast(broadcast);
        nativeCallS2S();
        nativeSendLog();
    }
}
