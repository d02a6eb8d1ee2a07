package com.zorvane.Brindleton;

/** The least that a host must be, and one method that throws. */
public class AppActivity {
    public static void cacheInterstitial() { arrived("cacheInterstitial"); }

    public static void showInterstitial() { arrived("showInterstitial"); }

    public static void ApplovinInterstitial() { arrived("ApplovinInterstitial"); }

    public static void showMore() { arrived("showMore"); }

    public static void broken() { throw new IllegalStateException("the host failed"); }

    private static void arrived(String method) {
        System.setProperty("arrived", System.getProperty("arrived", "") + " " + method);
    }
}
